#include "engine/input/Input.h"

using Kind = InputEvent::Kind;

void Input::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    _events = std::exchange(_pending, {});
    _pressed.reset();
    for (const InputEvent& event : _events)
        Apply(event);
}

bool Input::Happened(Kind kind) const {
    return std::any_of(_events.begin(), _events.end(), [kind](const InputEvent& event) { return event.Type == kind; });
}

void Input::Apply(const InputEvent& event) {
    const auto key = static_cast<size_t>(event.Code);
    switch (event.Type) {
    case Kind::PointerDown:
    case Kind::PointerUp: _isPointerHeld = event.Type == Kind::PointerDown; [[fallthrough]];
    case Kind::PointerMove: _pointer = event.Position; break;
    case Kind::KeyDown:
        _pressed[key] = _pressed[key] || !_held[key];
        _held[key] = true;
        break;
    case Kind::KeyUp: _held[key] = false; break;
    default: break;
    }
}
