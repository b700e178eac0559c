#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

class Sprite;

// Draws a drop: it springs up when it lands and then hovers, over a pulsing halo if it has one. It is enabled only
// in flight; on the floor the grid draws it.
// Attributes: sprite, size (the side of the picture), haloSprite, halo (its colour).
class DropSprite : public Renderer {
public:
    const Sprite* Picture = nullptr;
    float Scale = 1;

    void SpringUp();
    void DrawAt(DrawList& list, Vec2 position) const;
    void Prefetch() const { __builtin_prefetch(&_size); }

    void Configure(const Markup& markup) override;
    void Draw(DrawList& list) override;

private:
    float _size = 1;
    const Sprite* _haloSprite = nullptr;
    Color _halo;
    double _landingTime = 0;
};
