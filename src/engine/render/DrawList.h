#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <span>

class Sprite;

// How a shape is coloured.
struct Paint {
    Color Tint;
    // From 0 to 1: how far the sprite is washed out to white.
    float Flash = 0;
    bool Additive = false;
    bool FlipX = false;
    bool FlipY = false;
};

// The triangles of one picture in the order they are painted, cut into batches only where the texture changes.
// Each shape is a rectangle in a space of its own; `transform` and then the view take it to screen pixels, y up.
// A null sprite draws plain white. What is clipped or off the screen costs next to nothing.
class DrawList {
public:
    struct Vertex {
        Vec2 Position;
        // Premultiplied. With no alpha it adds its light, so both kinds of blending share a batch.
        std::array<uint8_t, 4> Tint;
        Vec2 Uv;
    };

    struct Batch {
        Texture* Page;
        int FirstVertex;
        int FirstIndex;
        int IndexCount;
    };

    // A corner of a free shape. `Point` is its place on the sprite, from 0 to 1.
    struct Corner {
        Vec2 Position;
        Vec2 Point;
        Color Tint;
    };

    // Empties the list for a picture of so many pixels.
    void Reset(Vec2 size);
    Vec2 Size() const { return _clips.front().Max; }
    Color Background = Colors::BLACK;

    // Set before each renderer draws: the camera for those in the world, nothing for those in screen pixels.
    Affine View;

    // Until the matching pop, nothing is drawn outside the upright box around that rectangle. Clips nest.
    void PushClip(const Affine& transform, const Rect& rect);
    void PopClip() { _clips.pop_back(); }
    bool IsVisible(const Affine& transform, const Rect& rect) const;

    void Simple(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint);
    // The border keeps its size times `borderScale`, and shrinks where the rectangle is too small for it.
    void Sliced(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                float borderScale = 1);
    // Repeated from the bottom left corner.
    void Tiled(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint, Vec2 tileSize);
    // Stretches the part `uv` of the sprite over the rectangle. Beyond 0 to 1 the sprite repeats.
    void Raw(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint, const Rect& uv);
    // Shows only `part` of the rectangle, given from 0 to 1: a bar at 30% is {{0, 0}, {0.3, 1}}. Borders are sliced.
    void Partial(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint, const Rect& part,
                 float borderScale = 1);
    // Shows the sector that begins at `startDegrees` and sweeps counter-clockwise, or clockwise if negative.
    void Radial(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint, float startDegrees,
                float sweepDegrees);
    // A convex shape of four corners in the view's space, with a tint at each.
    void Free(const Sprite* sprite, const std::array<Corner, 4>& corners, bool additive);
    // A texture's rectangle, with `toScreen` leading straight to pixels. The view and the flips do not apply.
    void Quad(const TextureRegion& region, const Affine& toScreen, const Rect& rect, const Paint& paint);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    // Counted from the first vertex of their batch.
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    // Calls `draw(region, toScreen, paint)` for the sprite and then for its flash, unless it is out of sight.
    template <class Draw>
    void Layers(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint, Vec2 spriteSize,
                const Draw& draw);
    void AddClipped(Texture* page, std::span<const Vertex> polygon);
    void Add(Texture* page, std::span<const Vertex> polygon);

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips{Rect{}};
};
