/*
 * Swaps the node's image for a disabled sprite and supplies the tint that the canvas multiplies
 * into the button and everything below it.
 */
#include "engine/widgets/Button.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(Button);

namespace {

constexpr Color HELD = Color::Hex(0xe0dce8);
constexpr Color DISABLED = Color::Hex(0x8c8898);
// Enough for the label, where the button already has a grey sprite.
constexpr Color DISABLED_WITH_SPRITE = Color::Hex(0xcfccd8);

} // namespace

void Control::Configure(const Markup& markup) {
    markup.Read("interactable", _isInteractable);
}

void Button::Configure(const Markup& markup) {
    Control::Configure(markup);
    Sprite::Read(markup, "disabledSprite", _disabledSprite);
    markup.Read("shades", _shades);
}

void Button::SetInteractable(bool interactable) {
    Control::SetInteractable(interactable);
    // The override leaves the image's own sprite alone, so null brings that back. Configure only
    // stores the flag, which is why OnCreate runs this again for a button that starts out
    // uninteractable.
    if (auto* image = GetNode().Get<Image>(); image && _disabledSprite)
        image->OverrideSprite = interactable ? nullptr : _disabledSprite;
}

Color Button::TreeTint() const {
    if (_shades && !IsInteractable())
        return _disabledSprite ? DISABLED_WITH_SPRITE : DISABLED;
    return _shades && _isHeld ? HELD : Colors::WHITE;
}
