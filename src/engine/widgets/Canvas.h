#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/System.h"

// Draws the widgets under its node, parents first, at its own SortOrder; a canvas inside it has an order of its own.
// A screen canvas lies on a plane 1080 units wide and 1920 to 2520 high, with the origin in the middle, and fills it
// unless it is given a size. A world-space canvas needs a size, is seen through the camera and takes no taps.
// Attributes: order, world.
class Canvas : public Renderer {
public:
    static constexpr float WIDTH = 1080;
    static constexpr float MIN_HEIGHT = 1920;
    static constexpr float MAX_HEIGHT = 2520;

    // The plane of the screen canvases, and the way from it to screen pixels.
    static Vec2 ScreenSize();
    static Affine ToPixels();

    bool IsWorldSpace = false;

    // From this canvas's world positions to screen pixels.
    Affine View() const;

    void Configure(const Markup& markup) override;
    void OnShow() override;
    void OnHide() override;
    bool IsGroup() const override { return true; }
    void Draw(DrawList& list) override;
};

// Knows the live canvases, and lays them out once a frame.
class Canvases : public System {
public:
    std::vector<Canvas*> TopmostFirst() const;

    void Run(Phase phase) override;

private:
    friend class Canvas;

    std::vector<Canvas*> _live;
};
