#pragma once

#include "engine/core/Math.h"

#include <string_view>

class Markup;

// Distances from the four edges of a rectangle, inwards.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    // Takes "all", "horizontal vertical" or "left top right bottom" from the attribute, if there is one.
    void Read(const Markup& markup, std::string_view name);

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + Vec2(Left, Bottom), rect.Max - Vec2(Right, Top)}; }
};

// Takes a place such as "center", "top" or "bottom-left" from the attribute, as fractions of a rectangle from its
// bottom left corner. Two numbers are taken as they are.
bool ReadAlignment(const Markup& markup, std::string_view name, Vec2& alignment);
