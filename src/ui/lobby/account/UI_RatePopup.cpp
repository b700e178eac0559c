/*
 * Binds the two answers to the rating question: Maybe just ends the popup, while Rate opens the
 * store page first.
 */
#include "ui/lobby/account/UI_RatePopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "platform/Settings.h"
#include "ui/lobby/account/Links.h"

REGISTER_COMPONENT(UI_RatePopup);

bool UI_RatePopup::Init() {
    if (!UI_NoticePopup::Init())
        return false;
    BindObject<Buttons>();
    BindEvent(Buttons::Maybe_Button, [this] {
        Managers::Sound().PlayPopupClose();
        Managers::UI().EndPopupUI(*this);
    });
    BindEvent(Buttons::Rate_Button, [this] {
        // The popup ends even if the store could not be opened; the toast from Links then tells
        // the player.
        Links::Open(Settings::Current().StoreUrl);
        Managers::Sound().PlayButtonClick();
        Managers::UI().EndPopupUI(*this);
    });
    return true;
}
