#include "ui/lobby/account/UI_GameConnetionPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "net/WebManager.h"

REGISTER_COMPONENT(UI_GameConnetionPopup);

bool UI_GameConnetionPopup::Init() {
    if (!UI_NoticePopup::Init())
        return false;
    BindObject<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::RetryButton, &UI_GameConnetionPopup::OnClickRetry);
    BindEvent(Buttons::CloseButton, [this] { ClosePopupUI(); });
    return true;
}

void UI_GameConnetionPopup::OnStart() {
    if (!Managers::Web().CheckConnectInternet())
        StartRoutine(CheckConnectionRoutine());
}

Routine UI_GameConnetionPopup::CheckConnectionRoutine() {
    constexpr float CHECK_SECONDS = 3;
    do {
        co_await Wait::Seconds(CHECK_SECONDS);
    } while (!Managers::Web().CheckConnectInternet());
    ClosePopupUI();
}

void UI_GameConnetionPopup::OnClickRetry() {
    if (Managers::Web().CheckConnectInternet())
        ClosePopupUI();
    else
        GetText(Texts::ConnetionInfo2Text).SetTextId("ConnectionFailureText");
}
