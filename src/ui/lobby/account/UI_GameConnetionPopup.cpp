/*
 * Watches the network from a routine that tests every three seconds, beside a Retry button that
 * tests at once. Whichever finds a network first closes the popup.
 */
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
    BindEvent(Buttons::CloseButton, &UI_GameConnetionPopup::OnClickClose);
    return true;
}

// The first test waits for the first frame, when the popup is on the stack and can close.
void UI_GameConnetionPopup::OnStart() {
    _retryCheckRoutine = StartRoutine(CheckConnectionRoutine());
}

// The test comes before the wait, so a network that is already back closes the popup without a
// delay.
Routine UI_GameConnetionPopup::CheckConnectionRoutine() {
    constexpr float CHECK_SECONDS = 3;
    while (!Managers::Web().CheckConnectInternet())
        co_await Wait::Seconds(CHECK_SECONDS);
    ClosePopupUI();
}

void UI_GameConnetionPopup::OnClickRetry() {
    // A failed retry only changes the text; the routine goes on testing.
    if (Managers::Web().CheckConnectInternet())
        ClosePopupUI();
    else
        GetText(Texts::ConnetionInfo2Text).SetTextId("ConnectionFailureText");
}

void UI_GameConnetionPopup::OnClickClose() {
    // Ends the polling before the close by hand.
    _retryCheckRoutine.Stop();
    ClosePopupUI();
}
