#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"

class Markup;

// A picture, measured in the units it was drawn in. Its file is not decoded until it is drawn, and then only the
// reductions that the screen has use for are kept.
class Sprite : public Asset {
public:
    static constexpr std::string_view TYPE = "sprite";
    static constexpr float UNITS_PER_WORLD_UNIT = 64;

    struct Edges {
        float Left = 0;
        float Top = 0;
        float Right = 0;
        float Bottom = 0;
    };

    static std::unique_ptr<Sprite> Load(const AssetEntry& entry, std::string_view bytes);
    // By its name, with or without ".sprite". An empty name gives null; an unknown one is logged as well.
    static const Sprite* Find(std::string_view name);
    // Sets `sprite` from the attribute, if there is one.
    static void Read(const Markup& markup, std::string_view attribute, const Sprite*& sprite);

    const std::string& Key() const { return _key; }
    Vec2 Size() const { return _size; }
    // From 0 to 1, y up.
    Vec2 Pivot() const { return _pivot; }
    // The edges that keep their size when the sprite is sliced.
    const Edges& Border() const { return _border; }
    bool HasBorder() const { return _border.Left + _border.Top + _border.Right + _border.Bottom > 0; }
    // The rectangle of that size which has the pivot at the origin.
    Rect RectAroundPivot(Vec2 size) const { return {-_pivot * size, (Vec2(1) - _pivot) * size}; }

    // Decoded afresh, at full size. Throws if the file is broken.
    Bitmap Pixels() const { return Bitmap::Decode(_file); }
    // The reduction that suits a drawing with so many screen pixels to a unit of the sprite, or its white shape.
    const TextureRegion& Region(float pixelsPerUnit, bool white = false) const;

private:
    static constexpr int LEVELS = 6;
    using Reductions = std::array<TextureRegion, LEVELS>;

    void Decode(int firstLevel, bool white) const;

    std::string _key;
    std::string _group;
    std::string_view _file;
    Vec2 _size{1};
    Vec2 _pivot{0.5f};
    Edges _border;
    float _texelsPerUnit = 1;
    mutable Reductions _coloured;
    mutable Reductions _white;
};
