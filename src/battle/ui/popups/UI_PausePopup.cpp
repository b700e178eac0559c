/*
 * Opens the popups that a paused battle leads to, and closes itself to resume. The home button
 * also sends the account, the stages and the super stages to the server, one after the other.
 */
#include "battle/ui/popups/UI_PausePopup.h"

#include "battle/BattleScreens.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "state/SignedIn.h"

REGISTER_COMPONENT(UI_PausePopup);

bool UI_PausePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::ResumeButton, [this] { ClosePopupUI(); });
    BindEvent(Buttons::HomeButton, &UI_PausePopup::OnClickHomeButton);
    BindEvent(Buttons::StatisticsButton, [] { BattleScreens::OpenPopup("UI_TotalDamagePopup"); });
    // Only the click sounds.
    BindEvent(Buttons::SoundButton, [] { Managers::Sound().PlayButtonClick(); });
    BindEvent(Buttons::SettingButton, [] { BattleScreens::OpenPopup("UI_SettingPopup"); });
    return true;
}

void UI_PausePopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

// The account goes to the server while the player makes up their mind.
Task<> UI_PausePopup::OnClickHomeButton() {
    // Opened before the first wait, so the question appears without waiting for the server.
    BattleScreens::OpenPopup("UI_BackToHomePopup");
    WebManager* web = WebIfSignedIn();
    // Without a signed-in account there is nothing to send, and the question stays open all the
    // same.
    if (!web)
        co_return;
    auto account = web->UserBasicUpdateFromWebServer();
    // Each update is awaited before the next begins. From here on no member of the popup is used,
    // so it may close in the meantime.
    co_await account;
    auto stages = web->StageUpdateFromWebServerDB();
    co_await stages;
    auto superStages = web->StageSuperUpdateFromWebServerDB();
    co_await superStages;
}
