#include "battle/BattleScreens.h"

#include "battle/GameScene.h"
#include "battle/creatures/MonsterController.h"
#include "battle/ui/UI_GameScene.h"
#include "battle/ui/UI_Joystick.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/UIManager.h"

namespace {

UI_GameScene* Display() {
    return dynamic_cast<UI_GameScene*>(Managers::UI().SceneUI());
}

} // namespace

void BattleScreens::ShowControls(GameScene& scene) {
    Managers::UI().ShowSceneUI<UI_Joystick>();
    if (auto* display = Managers::UI().ShowSceneUI<UI_GameScene>()) {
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
    if (auto* joystick = Managers::UI().Root().GetInChildren<UI_Joystick>())
        joystick->GetNode().SetActive(isAllowed && Managers::UI().GetPopupCount() == 0);
}

void BattleScreens::ShowTutorial(std::string_view) {}

void BattleScreens::ShowBossWarning(const std::vector<int>&) {}
void BattleScreens::ShowEliteBox() {}
void BattleScreens::ShowContinue() {}
void BattleScreens::ShowGameOver() {}
void BattleScreens::ShowResult() {}
