/*
 * Passes pointer events on to subscribers and, while the pointer is down, runs a routine that
 * raises OnPressedHandler once a frame.
 */
#include "framework/ui/UI_EventHandler.h"

void UI_EventHandler::OnPointerDown(const PointerEvent& event) {
    OnPointerDownHandler.Raise(event);
    // Tested at the press only: a first subscriber that arrives during a hold hears nothing until
    // the next press.
    if (OnPressedHandler.HasSubscribers() && !_pressed.IsRunning())
        _pressed = StartRoutine(CoPressed());
}

void UI_EventHandler::OnPointerUp(const PointerEvent& event) {
    _pressed.Stop();
    OnPointerUpHandler.Raise(event);
}

bool UI_EventHandler::TakesDrag(const PointerEvent&) const {
    return OnBeginDragHandler.HasSubscribers() || OnDragHandler.HasSubscribers() || OnEndDragHandler.HasSubscribers();
}

Routine UI_EventHandler::CoPressed() {
    for (;;) {
        OnPressedHandler.Raise();
        co_await Wait::Frame();
    }
}
