#pragma once

#include "engine/core/Math.h"

struct PointerEvent {
    // In canvas units from the middle of the screen: the world position of a widget that lies under the pointer.
    Vec2 Position{0};
    // In the same units from the bottom left corner of the screen.
    Vec2 ScreenPosition{0};
    // Where it was pressed, and how far it has moved since the last event.
    Vec2 PressPosition{0};
    Vec2 Delta{0};
};

// A component that also derives from this hears the pointer over its node's rectangle.
//
// A press goes to the topmost rectangle that has a handler or blocks taps, and from there up to the first node with a
// handler. Once the pointer has moved a little, the drag goes up in the same way to the first handler that takes it.
// A drag cancels the click, and ends the press at once if another node took it.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every press, wherever it ends. The click, if there is one, comes after it.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool TakesDrag(const PointerEvent&) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    // Notches away from the user. Returns whether they were used.
    virtual bool OnWheel(float) { return false; }
    // False makes the handler transparent, as a bar that only shows a value is.
    virtual bool TakesPointer() const { return true; }

protected:
    ~PointerHandler() = default;
};
