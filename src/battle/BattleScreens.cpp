/*
 * Turns the battle's requests into calls on the UI manager. The popups are shown by class or by
 * key, and some are then told to fill themselves, while signals for the heads-up display look it
 * up afresh each time. A screen that is not there is passed over, so the battle runs on without
 * it.
 */
#include "battle/BattleScreens.h"

#include "battle/GameScene.h"
#include "battle/creatures/MonsterController.h"
#include "battle/ui/UI_GameScene.h"
#include "battle/ui/UI_Joystick.h"
#include "battle/ui/popups/UI_Boss_Maching_Popup.h"
#include "battle/ui/popups/UI_ContinuePopup.h"
#include "battle/ui/popups/UI_GameResultPopup.h"
#include "battle/ui/popups/UI_GameoverPopup.h"
#include "battle/ui/popups/UI_LearnSkillPopup.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/UIManager.h"

namespace {

// Null when there is no scene UI or when it is of another class, so callers test the result.
UI_GameScene* Display() {
    return dynamic_cast<UI_GameScene*>(Managers::UI().SceneUI());
}

template <class Popup>
void ShowAndFill() {
    // SetInfo runs only on a popup that was really shown.
    if (auto* popup = Managers::UI().ShowPopupUI<Popup>())
        popup->SetInfo();
}

} // namespace

void BattleScreens::ShowControls(GameScene& scene) {
    Managers::UI().ShowSceneUI<UI_Joystick>();
    if (auto* display = Managers::UI().ShowSceneUI<UI_GameScene>()) {
        // GameScene begins its first wave before it calls this, but raises OnWaveStart only at the
        // end of the frame, so the display still hears of wave 1.
        scene.OnWaveStart.Subscribe(display, &UI_GameScene::OnWaveStart);
        scene.OnSecondChange.Subscribe(display, &UI_GameScene::OnSecondChange);
        scene.OnWaveEnd.Subscribe(display, &UI_GameScene::OnWaveEnd);
    }
    Managers::Resource().Instantiate("SceneChangeAnimation_Out");
}

void BattleScreens::WatchHealth(MonsterController& monster) {
    if (UI_GameScene* display = Display())
        monster.MonsterInfoUpdate.Subscribe(display, &UI_GameScene::MonsterInfoUpdate);
}

void BattleScreens::FlashWhite() {
    if (UI_GameScene* display = Display())
        display->DoWhiteFlash();
}

void BattleScreens::AllowSteering(bool isAllowed) {
    // The wish is not remembered: allowing it with one popup open hides the joystick, and nothing
    // here shows it when that popup closes.
    if (auto* joystick = Managers::UI().Root().GetInChildren<UI_Joystick>())
        joystick->GetNode().SetActive(isAllowed && Managers::UI().GetPopupCount() == 0);
}

void BattleScreens::OpenPopup(std::string_view key) {
    Managers::Sound().PlayButtonClick();
    // Asked for as the base class, so the key alone picks the popup and its class need not be
    // known here.
    Managers::UI().ShowPopupUI<UI_Popup>(key);
}

void BattleScreens::ShowTutorial(std::string_view key) {
    Managers::UI().ShowPopupUI<UI_Popup>(key);
}

void BattleScreens::ShowBossWarning(const std::vector<int>& bossIds) {
    if (auto* warning = Managers::UI().ShowPopupUI<UI_Boss_Maching_Popup>())
        warning->Setup(bossIds);
}

void BattleScreens::ShowEliteBox() {
    ShowAndFill<UI_LearnSkillPopup>();
}

void BattleScreens::ShowContinue() {
    Managers::UI().ShowPopupUI<UI_ContinuePopup>();
}

void BattleScreens::ShowGameOver() {
    ShowAndFill<UI_GameoverPopup>();
}

void BattleScreens::ShowResult() {
    ShowAndFill<UI_GameResultPopup>();
}
