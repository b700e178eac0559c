/*
 * Drives the game to chosen screens by script and saves each one under a name. Within an entry the
 * steps build on each other: a script starts from the screen that the one before it left, so
 * moving or dropping a step changes what later taps find. Progress is written straight into the
 * managers before the first tap.
 */
#include "framework/Managers.h"
#include "playtest/Gallery.h"
#include "state/GameManager.h"
#include "state/UserUpgradeManager.h"

namespace {

void SaveAfter(Playtest& game, Gallery& gallery, const char* script, const char* name) {
    // A script of several commands gives one save, after its last command and a short run in which
    // the screen can react.
    game.Execute(script);
    game.Run(0.8f);
    gallery.Save(name);
}

} // namespace

GALLERY("Stages") {
    SaveAfter(game, gallery, "tap StageSelectButton", "Choice");
    SaveAfter(game, gallery, "tap RArrowImage\ntap MonsterInfoButton[5]", "Locked");
}

GALLERY("Challenge") {
    for (int index : {101, 102, 103, 104})
        Managers::Game().DicStageClearInfo.At(index).isClear = true;
    Managers::Game().DicStageClearInfo.At(10).isClear = true;
    Managers::Game().DicStageClearSuperInfo.At(1).isClear = true;
    SaveAfter(game, gallery, "tap ChallengeToggle", "Tab");
    SaveAfter(game, gallery, "tap StageChallengeMainPopupButton", "Main");
    SaveAfter(game, gallery, "tap ChallengeMainStageButton_3", "MainInfo");
    // The first two taps leave what the earlier steps opened.
    SaveAfter(game, gallery, "tap BackgroundButton\ntap BackButton\ntap StageChallengeSuperPopupButton", "Super");
    SaveAfter(game, gallery, "tap BackButton\ntap StageChallengeTopPopupButton", "Top");
}

GALLERY("Evolve") {
    for (int id : {88001, 88002, 88003, 88004, 88005, 88006, 88007, 88008, 88009})
        Managers::UserUpgrade().CompleteUserUgrade(id);
    for (int id : {99001, 99002, 99003})
        Managers::UserUpgrade().CompleteUserDNAUgrade(id);
    SaveAfter(game, gallery, "run 2\ntap EvolveToggle", "Tab");
    SaveAfter(game, gallery, "tap UserUpgrade_Group_Object/IsUpgradeObject", "Stat");
    SaveAfter(game, gallery, "tap UpgradeInfoCloseButton\ntap UserDNAUpgrade_Group_Object/*[0]", "DNA");
}
