#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/System.h"

#include <bitset>
#include <optional>
#include <string>

// Escape is also a phone's back button. Paste, Copy, Cut and SelectAll are the system's shortcuts for those.
NAMED_ENUM(Key, Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste, Copy, Cut,
           SelectAll, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, F1, F2, F3, F4, F5,
           F6, F7, F8, F9, F10, F11, F12);

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        // Comes again and again while the key is held.
        KeyDown,
        KeyUp,
        // Finished text, which takes the place of any composition.
        Text,
        // What the input method is still putting together; empty when it gives up.
        Composition,
    };

    Kind Type = Kind::PointerMove;
    // For the pointer and the wheel: screen pixels, y up.
    Vec2 Position{0};
    // Notches; y is positive when the wheel turns away from the player.
    Vec2 Wheel{0};
    Key Code = Key::Escape;
    std::string Text;
};

// One pointer, be it the mouse or the first finger, and the keyboard. The window or a test pushes events, and they
// take effect in the next frame's input phase. A system that reads them in that phase gets this one in its
// constructor, so that this one runs first.
class Input : public System {
public:
    void Push(InputEvent event) { _pending.push_back(std::move(event)); }

    // This frame's events in order. A quick tap has its press and its release in the same frame.
    const std::vector<InputEvent>& Events() const { return _events; }

    Vec2 PointerPosition() const { return _pointer; }
    bool IsPointerHeld() const { return _isPointerHeld; }
    bool WasPointerPressed() const { return Happened(InputEvent::Kind::PointerDown); }
    bool WasPointerReleased() const { return Happened(InputEvent::Kind::PointerUp); }
    bool IsHeld(Key key) const { return _held[static_cast<size_t>(key)]; }
    // Only in the frame in which the key went down.
    bool WasPressed(Key key) const { return _pressed[static_cast<size_t>(key)]; }

    // While a text field has the focus it keeps its rectangle here, in screen pixels. That turns on typed text, and
    // tells the input method where to show its choices.
    std::optional<Rect> TextInputArea;

    void Run(Phase phase) override;

private:
    using Keys = std::bitset<static_cast<size_t>(Key::F12) + 1>;

    bool Happened(InputEvent::Kind kind) const;
    void Apply(const InputEvent& event);

    std::vector<InputEvent> _pending;
    std::vector<InputEvent> _events;
    Keys _held;
    Keys _pressed;
    Vec2 _pointer{0};
    bool _isPointerHeld = false;
};
