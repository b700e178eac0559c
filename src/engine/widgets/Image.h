#pragma once

#include "engine/core/Enum.h"
#include "engine/widgets/Graphic.h"

class Sprite;

// How an image shows a part of itself. Bar narrows a sliced sprite, so that it keeps both of its rounded ends; the
// four directions cut it off; Radial sweeps clockwise from the top.
NAMED_ENUM(FillMode, None, Bar, Right, Left, Up, Down, Radial, RadialBack);

// A sprite, or without one a plain colour. A sprite with a border is nine-sliced; any other keeps its proportions
// inside the rectangle unless told otherwise.
// Attributes: sprite, color, mode, borderScale, fill, amount, flipX, flipY, additive.
class Image : public Graphic {
public:
    // Cover keeps the proportions too, but fills the rectangle and crops the rest.
    NESTED_ENUM(Mode, Auto, Stretch, Cover, Tiled);

    const Sprite* GetSprite() const { return _sprite; }
    // An image whose sprite has been taken away draws nothing.
    void SetSprite(const Sprite* sprite);
    // With or without ".sprite". An unknown key is logged.
    void SetSprite(std::string_view key);
    // Shown in the place of the sprite for as long as it is set.
    const Sprite* OverrideSprite = nullptr;

    Mode DrawMode = Mode::Auto;
    FillMode Fill = FillMode::None;
    float FillAmount = 1;
    // Scales the border of a sliced sprite, or the tiles of a tiled one.
    float BorderScale = 1;
    bool FlipX = false;
    bool FlipY = false;
    bool Additive = false;

    void Configure(const Markup& markup) override;
    void Draw(DrawList& list, const Affine& transform, const Rect& rect, Color tint) const override;
    Vec2 NaturalSize() const override;

private:
    const Sprite* _sprite = nullptr;
    bool _isPlain = true;
};

// Shows the part UvRect of a sprite, which repeats beyond 0 to 1. Attributes: sprite, color, and tile: the size of one
// repeat, which then sets the size of UvRect.
class RawImage : public Graphic {
public:
    const Sprite* Picture = nullptr;
    Rect UvRect{Vec2(0), Vec2(1)};

    void Configure(const Markup& markup) override;
    void OnArranged() override;
    void Draw(DrawList& list, const Affine& transform, const Rect& rect, Color tint) const override;

private:
    Vec2 _tile{0};
};
