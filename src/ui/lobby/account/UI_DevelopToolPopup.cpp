/*
 * Collects a joystick type and a creature from two sets of toggles into fields, and raises both in
 * one event when the button is pressed.
 */
#include "ui/lobby/account/UI_DevelopToolPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"

REGISTER_COMPONENT(UI_DevelopToolPopup);

bool UI_DevelopToolPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindButton<Buttons>();
    BindToggle<Creatures>();
    BindToggle<Joysticks>();
    // The index is the toggle's place in the enum, so BossCharacterToggle gives 3, and reordering
    // Creatures changes what listeners receive.
    for (const Creatures toggle : EnumValues<Creatures>())
        BindEvent(toggle, [this, toggle] { _polymophIdx = static_cast<int>(toggle); });
    for (const Joysticks toggle : EnumValues<Joysticks>())
        BindEvent(toggle, [this, toggle] { _isFixedJoystick = toggle == Joysticks::FixedTypeToggle; });
    BindEvent(Buttons::OpenButton, &UI_DevelopToolPopup::OnClickButton);
    return true;
}

void UI_DevelopToolPopup::OnClickButton() {
    Managers::Sound().PlayButtonClick();
    OnSettingChanged.Raise(_isFixedJoystick, _polymophIdx);
    ClosePopupUI();
}
