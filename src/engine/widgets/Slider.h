#pragma once

#include "engine/widgets/Button.h"

// Shows a value by the fill of the image named "Fill" under it, and by the place of the node named "Handle" if there
// is one. It is only a bar, which taps pass through, unless it is made interactable.
// Attributes: value, min, max, wholeNumbers, interactable, and fillChild for an image of another name.
class Slider : public Control {
public:
    Slider() { Control::SetInteractable(false); }

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped to the range. Raises OnValueChanged if the value changes.
    void SetValue(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    float Fraction() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

    void Configure(const Markup& markup) override;
    void OnArranged() override { ShowValue(); }
    bool TakesPointer() const override { return IsInteractable(); }
    bool TakesDrag(const PointerEvent&) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void ShowValue();

    std::string _fillChild = "Fill";
    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
};
