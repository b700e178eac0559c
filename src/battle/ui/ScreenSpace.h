#pragma once

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

// From a place on a screen canvas to the point of the arena that is seen there, and back.
inline Affine CanvasToArena() {
    return Camera::WorldToScreen().Inverse() * Canvas::ToPixels();
}

inline Affine ArenaToCanvas() {
    return CanvasToArena().Inverse();
}
