/*
 * Turns the server client's notices into popups, and gives those popups their shared content
 * object and opening animation.
 */
#include "ui/lobby/account/UI_NoticePopup.h"

#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "net/WebManager.h"
#include "ui/lobby/account/UI_GameConnetionPopup.h"
#include "ui/lobby/account/UI_GameInspectionPopup.h"
#include "ui/lobby/account/UI_GameVersionPopup.h"

namespace {

UI_Popup* Show(WebNotice kind) {
    switch (kind) {
    case WebNotice::NoConnection: return Managers::UI().ShowPopupUI<UI_GameConnetionPopup>();
    case WebNotice::Maintenance: return Managers::UI().ShowPopupUI<UI_GameInspectionPopup>();
    // Any kind not named above gets the update popup, so a new kind needs its own case.
    default: return Managers::UI().ShowPopupUI<UI_GameVersionPopup>();
    }
}

} // namespace

void UI_NoticePopup::ListenToServer() {
    Event<WebNotice>& notices = Managers::Web().OnNotice;
    // Drops the subscription of an earlier call, so that calling this again does not open two
    // popups for one notice.
    notices.Unsubscribe(nullptr);
    notices.Subscribe(nullptr, [](WebNotice kind) { Managers::Web().HoldNotice(kind, Show(kind)); });
}

bool UI_NoticePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Content>();
    return true;
}

void UI_NoticePopup::OnShow() {
    PopupOpenAnimation(GetObject(Content::ContentObject));
}
