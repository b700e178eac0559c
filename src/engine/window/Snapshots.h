#pragma once

#include "engine/scene/System.h"
#include "engine/window/Display.h"

// Pictures of a world that runs without a window. No graphics device is touched before the first one, and the screen
// must not grow after it.
class Snapshots : public System {
public:
    // The world as it stands, at the size of the screen.
    static Bitmap Take();

private:
    std::optional<Display> _display;
};
