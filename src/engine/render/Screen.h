#pragma once

#include "engine/core/Math.h"
#include "engine/scene/System.h"

// The picture that the player sees, in real pixels, with the origin at its bottom left. Bars around it do not count.
class Screen : public System {
public:
    static Vec2 Size();
    static void SetSize(Vec2 pixels);
    static Rect Bounds() { return {Vec2(0), Size()}; }

private:
    Vec2 _size{1080, 1920};
};
