#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Widget.h"

// Carries pointer callbacks for any node of a canvas. Each event stands for one Define::UIEvent:
//     UI_EventHandler::Of(node).OnDragHandler.Subscribe(this, &UI_Joystick::OnDrag);
class UI_EventHandler : public Widget, public PointerHandler {
public:
    static UI_EventHandler& Of(Node& node) { return node.GetOrAdd<UI_EventHandler>(); }

    Event<> OnClickHandler;
    // Every frame while the pointer is down.
    Event<> OnPressedHandler;
    Event<const PointerEvent&> OnPointerDownHandler;
    Event<const PointerEvent&> OnPointerUpHandler;
    Event<const PointerEvent&> OnBeginDragHandler;
    Event<const PointerEvent&> OnDragHandler;
    Event<const PointerEvent&> OnEndDragHandler;

    void OnPointerClick(const PointerEvent&) override { OnClickHandler.Raise(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    // A drag that nobody listens to is left to the scroll view around the node.
    bool TakesDrag(const PointerEvent&) const override;
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragHandler.Raise(event); }
    void OnDrag(const PointerEvent& event) override { OnDragHandler.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragHandler.Raise(event); }

private:
    Routine CoPressed();

    RoutineHandle _pressed;
};
