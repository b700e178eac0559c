/*
 * Gives the update notice its one button, which opens the store address and leaves the popup up
 * for another tap.
 */
#include "ui/lobby/account/UI_GameVersionPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform/Settings.h"
#include "ui/lobby/account/Links.h"

REGISTER_COMPONENT(UI_GameVersionPopup);

bool UI_GameVersionPopup::Init() {
    if (!UI_NoticePopup::Init())
        return false;
    BindObject<Buttons>();
    BindEvent(Buttons::StoreLinkButton, [] { Links::Open(Settings::Current().StoreUrl); });
    return true;
}
