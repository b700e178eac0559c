#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

class Sprite;

// Draws a drop: it springs up when it is shown and then hovers, over a pulsing halo if it has one.
// Attributes: sprite, size (the side of the picture), haloSprite, halo (its colour).
class DropSprite : public Renderer {
public:
    const Sprite* Picture = nullptr;

    void Configure(const Markup& markup) override;
    void OnShow() override;
    void Draw(DrawList& list) override;

private:
    float _size = 1;
    const Sprite* _haloSprite = nullptr;
    Color _halo;
    double _shownTime = 0;
};
