#include "battle/BattleScreens.h"

void BattleScreens::ShowControls(GameScene&) {}
void BattleScreens::WatchHealth(MonsterController&) {}
void BattleScreens::FlashWhite() {}
void BattleScreens::ShowWaveTutorial() {}
void BattleScreens::ShowBossWarning(const std::vector<int>&) {}
void BattleScreens::ShowEliteBox() {}
void BattleScreens::ShowContinue() {}
void BattleScreens::ShowGameOver() {}
void BattleScreens::ShowResult() {}
