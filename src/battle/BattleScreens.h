#pragma once

#include <string_view>
#include <vector>

class GameScene;
class MonsterController;

// Every screen that the battle itself opens or signals, so that its rules need not know the screens' classes.
namespace BattleScreens {

// The joystick, then the heads-up display listening to the scene's waves, then the enter animation.
void ShowControls(GameScene& scene);
// Puts the health of an elite or a boss on the display.
void WatchHealth(MonsterController& monster);
void FlashWhite();
// Shows or hides the joystick. It stays hidden while a popup is open.
void AllowSteering(bool isAllowed);
// For a button: clicks, and opens a popup that fills itself.
void OpenPopup(std::string_view key);
void ShowTutorial(std::string_view key);
void ShowBossWarning(const std::vector<int>& bossIds);
void ShowEliteBox();
void ShowContinue();
void ShowGameOver();
void ShowResult();

} // namespace BattleScreens
