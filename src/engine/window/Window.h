#pragma once

#include "engine/input/Input.h"
#include "engine/window/Display.h"

union SDL_Event;

// The desktop window. The picture fills it at any shape from 9:16 to 9:21, and gets bars beyond those.
class Window {
public:
    // Opens hidden, and shrunk to fit a small desktop. Throws, with a message for the user, without a display.
    Window(const char* title, int width, int height);

    // The part of a window of that many pixels which the picture takes, from its top left corner.
    static Rect PictureArea(Vec2 windowPixels);

    void SetIcon(Bitmap icon);
    // Shows the current world and runs its frames in real time until it wants to quit.
    void Run();

private:
    void FitPicture();
    void Dispatch(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;
    void FollowTextField();

    Display _display;
    Rect _picture;
    // Pixels to a unit of the desktop; above one on a dense display.
    float _density = 1;
    std::optional<Rect> _textField;
};
