#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/System.h"
#include "engine/widgets/PointerHandler.h"

// Hands the pointer's events to the widgets of the screen canvases, as PointerHandler describes.
class PointerRouter : public System {
public:
    PointerRouter();

    // The topmost node that would take a tap at that screen pixel, and the node whose handlers would then hear it.
    Node* HitTest(Vec2 pixel) const;
    Node* TapTarget(Vec2 pixel) const;
    // The node that is being held down, if any.
    Node* Pressed() const { return _pressed; }

    void Run(Phase phase) override;

private:
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void BeginDrag();
    void Release(Vec2 pixel);
    void EndPress();
    void Turn(Vec2 pixel, float notches) const;

    PointerEvent _event;
    Handle<Node> _hit;
    Handle<Node> _pressed;
    Handle<Node> _dragged;
    bool _isDown = false;
    bool _hasLeftPressPoint = false;
};
