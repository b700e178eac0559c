/*
 * Keeps the picture's size in the world's Screen, at least one pixel each way.
 */
#include "engine/render/Screen.h"

#include "engine/scene/World.h"

Vec2 Screen::Size() {
    return World::Get<Screen>()._size;
}

void Screen::SetSize(Vec2 pixels) {
    World::Get<Screen>()._size = glm::max(pixels, Vec2(1));
}
