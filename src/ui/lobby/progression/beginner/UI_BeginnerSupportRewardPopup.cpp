/*
 * Shows a fixed popup that plays its opening animation each time it is shown and closes on a tap
 * of the background; it holds no state.
 */
#include "ui/lobby/progression/beginner/UI_BeginnerSupportRewardPopup.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(UI_BeginnerSupportRewardPopup);

bool UI_BeginnerSupportRewardPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindEvent(Objects::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    return true;
}

void UI_BeginnerSupportRewardPopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}
