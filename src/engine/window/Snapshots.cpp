/*
 * Paints the world's composed picture on an offscreen display, opened at the first request and
 * kept for later ones, and reads it back.
 */
#include "engine/window/Snapshots.h"

#include "engine/render/Compositor.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

Bitmap Snapshots::Take() {
    auto& display = World::Get<Snapshots>()._display;
    if (!display) {
        const glm::ivec2 size(Screen::Size());
        display.emplace(Display::Kind::Offscreen, "", size.x, size.y);
    }
    display->Paint(World::Get<Compositor>().Compose());
    return display->ReadPixels();
}
