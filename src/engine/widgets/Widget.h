#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/RectTransform.h"

// The base of every component that lives on a canvas.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return *(_rect ? _rect : _rect = &RectTransform::Of(GetNode())); }

    // For widgets that are neither graphics nor layout groups: a colour that everything on and under the node is
    // multiplied by, and whether taps pass through all of it.
    virtual Color TreeTint() const { return {}; }
    virtual bool LetsTapsThrough() const { return false; }
    // The node has its size and its children their places. This hook must not change the layout.
    virtual void OnArranged() {}

    void OnShow() override { GetRect().MarkDirty(); }

private:
    mutable RectTransform* _rect = nullptr;
};

// The upright box around a transformed rectangle.
inline Rect BoundsOf(const Rect& rect, const Affine& transform) {
    const Vec2 size = rect.Size();
    return Rect::Around(transform.Point(rect.Center()),
                        glm::abs(transform.X * size.x) + glm::abs(transform.Y * size.y));
}
