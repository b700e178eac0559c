#pragma once

#include "engine/widgets/Button.h"

// Flips when it is clicked, and shows its child "On" or its child "Off" accordingly, if it has them.
// Attributes: on, and onChild and offChild for children of other names.
class Toggle : public Button {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged if the value changes, after the rest of its group has gone off.
    void SetIsOn(bool on, bool notify = true);

    void Configure(const Markup& markup) override;
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowState();

    std::string _onChild = "On";
    std::string _offChild = "Off";
    bool _isOn = false;
};

// Of the toggles under its node at most one is on, and a click does not turn that one off unless allowNone is set.
class ToggleGroup : public Widget {
public:
    bool AllowsNone = false;

    void Configure(const Markup& markup) override;
};
