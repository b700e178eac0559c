#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Widget.h"

class Sprite;

// A widget that the player operates. While it is not interactable it still takes the taps on it, but no handler on
// its node hears them. Attribute: interactable.
class Control : public Widget, public PointerHandler {
public:
    bool IsInteractable() const { return _isInteractable; }
    virtual void SetInteractable(bool interactable) { _isInteractable = interactable; }

    void Configure(const Markup& markup) override;

private:
    bool _isInteractable = true;
};

// Darkens while it is held, and is greyed when it is not interactable.
// Attributes: disabledSprite (what the node's image shows then), and shades="false" for one that never changes colour.
class Button : public Control {
public:
    Event<> OnClick;

    void SetInteractable(bool interactable) override;

    void Configure(const Markup& markup) override;
    void OnCreate() override { SetInteractable(IsInteractable()); }
    void OnHide() override { _isHeld = false; }
    Color TreeTint() const override;
    void OnPointerDown(const PointerEvent&) override { _isHeld = true; }
    void OnPointerUp(const PointerEvent&) override { _isHeld = false; }
    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }

private:
    const Sprite* _disabledSprite = nullptr;
    bool _shades = true;
    bool _isHeld = false;
};
