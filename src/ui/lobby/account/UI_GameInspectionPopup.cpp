/*
 * Wires the maintenance notice: a tap on the background closes it, while the other button opens
 * the community chat and leaves the popup up.
 */
#include "ui/lobby/account/UI_GameInspectionPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform/Settings.h"
#include "ui/lobby/account/Links.h"

REGISTER_COMPONENT(UI_GameInspectionPopup);

bool UI_GameInspectionPopup::Init() {
    if (!UI_NoticePopup::Init())
        return false;
    BindObject<Buttons>();
    BindEvent(
        Buttons::BackgroundButton, [this] { ClosePopupUI(); }, Press::Still);
    BindEvent(Buttons::InspectionButton, [] { Links::Open(Settings::Current().CommunityChatUrl); });
    return true;
}
