/*
 * Turns a value from markup, code or a pointer position into an image's fill and a handle's place.
 * Each route ends in SetValue, which clamps, stores and shows the value before it tells listeners.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(Slider);

void Slider::Configure(const Markup& markup) {
    Control::Configure(markup);
    markup.Read("min", _min);
    markup.Read("max", _max);
    markup.Read("wholeNumbers", _wholeNumbers);
    markup.Read("fillChild", _fillChild);
    // Comes last because SetValue clamps to the limits read above.
    SetValue(markup.Get("value", _min));
}

void Slider::SetValue(float value) {
    // A ratio of nothing to nothing shows as an empty bar.
    if (std::isnan(value))
        value = _min;
    // Rounding comes before clamping, so a fractional limit still holds. If the limits cross, the
    // minimum wins.
    value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
    const bool hasChanged = std::exchange(_value, value) != value;
    ShowValue();
    if (hasChanged)
        OnValueChanged.Raise(value);
}

void Slider::SetMinValue(float min) {
    _min = min;
    SetValue(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = GetRect().LocalRect();
    const float x = GetNode().WorldTransform().Inverse().Point(event.Position).x;
    // On a range of 0 to 10, a pointer 50 along a track of 200 gives 2.5.
    SetValue(Lerp(_min, _max, (x - track.Min.x) / track.Size().x));
}

void Slider::ShowValue() {
    if (const Node* fill = GetNode().Find(_fillChild))
        if (auto* image = fill->Get<Image>())
            image->FillAmount = Fraction();
    // The offset counts from the middle: a fraction of 0.25 on a width of 200 gives -50.
    if (Node* handle = GetNode().Find("Handle"))
        RectTransform::Of(*handle).SetOffset({(Fraction() - 0.5f) * GetRect().PlacedRect().Size().x, 0});
}
