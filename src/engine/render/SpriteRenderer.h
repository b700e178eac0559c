#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

class Sprite;

// A sprite in the world, with its pivot on the node. At its natural size 64 of its units make one world unit.
// Attributes: sprite, color, mode, size, tile, pivot, flipX, flipY, additive, and those of Renderer.
class SpriteRenderer : public Renderer {
public:
    NESTED_ENUM(DrawMode, Simple, Sliced, Tiled);

    const Sprite* GetSprite() const { return _sprite; }
    // Without a sprite nothing is drawn.
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // In world units, before the node's scale. Until it is set, the sprite's natural size.
    Vec2 Size() const { return _size.value_or(NaturalSize()); }
    void SetSize(Vec2 size) { _size = size; }

    DrawMode Mode = DrawMode::Simple;
    // These two take the place of the sprite's natural size as a tile, and of its pivot.
    std::optional<Vec2> TileSize;
    std::optional<Vec2> Pivot;
    // Mirrored about the pivot.
    bool FlipX = false;
    bool FlipY = false;
    bool Additive = false;
    // From 0 to 1: how far the sprite is washed out to white.
    float Flash = 0;

    void Configure(const Markup& markup) override;
    void Draw(DrawList& list) override;

private:
    Vec2 NaturalSize() const;

    const Sprite* _sprite = nullptr;
    Color _color;
    std::optional<Vec2> _size;
};
