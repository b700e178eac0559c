/*
 * Confirms an account deletion: Yes signs the device out, deletes the save file and then asks the
 * server to delete the user, while No only closes the popup.
 */
#include "ui/lobby/account/UI_DeleteUserPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "net/WebManager.h"
#include "ui/lobby/account/UI_SettingPopup.h"

REGISTER_COMPONENT(UI_DeleteUserPopup);

bool UI_DeleteUserPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindEvent(Buttons::YesButton, &UI_DeleteUserPopup::OnClickYesButton);
    BindEvent(Buttons::NoButton, &UI_Popup::ClosePopupUI);
    return true;
}

void UI_DeleteUserPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_DeleteUserPopup::OnClickYesButton() {
    ClosePopupUI();
    Managers::Sound().PlayButtonClick();
    UI_SettingPopup::LeaveDevice();
    // The device has already been cleared by now, and nothing here looks at the outcome of the
    // request.
    Managers::Web().UserDeleteFromWebServerDB();
}
