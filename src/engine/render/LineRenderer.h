#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

class Sprite;

// A ribbon through points of the world, such as a beam. The sprite's x axis is stretched from the first point to the
// last; without one the ribbon is plain. Attributes: sprite, width, color, endWidth, endColor, additive, and those of
// Renderer.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> Points;
    float Width = 0.2f;
    float EndWidth = 0.2f;
    Color StartColor;
    Color EndColor;

    void Configure(const Markup& markup) override;
    void Draw(DrawList& list) override;

private:
    const Sprite* _sprite = nullptr;
    bool _isAdditive = false;
};

// A ribbon that begins at its node and runs back along where the node has been for the last `time` seconds.
// Hiding the node clears it.
class TrailRenderer : public LineRenderer {
public:
    void Configure(const Markup& markup) override;
    void OnHide() override;
    void OnLateFrame() override;

private:
    float _seconds = 0.25f;
    // When the node was at each of the points.
    std::vector<double> _times;
};
