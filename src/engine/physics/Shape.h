#pragma once

#include "engine/core/Math.h"

// A circle if it has no size, and otherwise a box.
struct Shape {
    Vec2 Center{0};
    float Radius = 0;
    Vec2 Size{0};
    float Rotation = 0;

    bool IsCircle() const { return Size == Vec2(0); }
    bool operator==(const Shape&) const = default;
};
