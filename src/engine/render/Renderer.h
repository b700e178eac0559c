#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

#include <cstdint>

class DrawList;

// Within one sort order, what stands lower in the world can be drawn in front. Parent goes by the parent node's
// place, so that the parts of one creature stay together however they are animated.
NAMED_ENUM(YSort, None, Self, Parent);

// A component that draws. World and canvases share one order: by SortOrder, then by height for those that ask for it,
// then in the order they were shown. Draw runs only when a picture is made, so it must not change the game.
// A subclass that overrides Configure, OnShow or OnHide calls this class's too. Attributes: order, ySort.
class Renderer : public Component {
public:
    int SortOrder = 0;
    YSort SortByY = YSort::None;
    // How far from its node it draws at most, before the node's scale. One that says so is neither sorted nor drawn
    // while it is out of sight.
    float Extent = 0;

    // The list's view leads from the world to the screen, or is that of the group that draws this renderer.
    virtual void Draw(DrawList& list) = 0;

    // A group, such as a canvas, draws in screen pixels and sets the list's view as it likes. The renderers on and
    // under its node, other than groups, are left to it: it calls their Draw where they belong in its own order.
    virtual bool IsGroup() const { return false; }

    void Configure(const Markup& markup) override;
    void OnShow() override;
    void OnHide() override;

private:
    friend class Compositor;

    size_t _liveIndex = 0;
    uint64_t _shownAt = 0;
};
