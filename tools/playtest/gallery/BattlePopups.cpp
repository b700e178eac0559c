// The popups that interrupt or end a battle.

#include "battle/BattleScreens.h"
#include "battle/creatures/PlayerController.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "engine/core/Random.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "playtest/BattleStaging.h"
#include "playtest/EliteBoxStaging.h"
#include "playtest/Gallery.h"
#include "state/GameManager.h"

namespace {

using Define::StageType;

// The seventh wave of a run that has gone well.
void SetStage(Playtest& game, StageType type = StageType::Main) {
    // Starting the battle comes first, since the skills, wave and counts set below belong to the
    // run in progress. Callers use this again before another ending, so that one does not build on
    // the last.
    BattleStaging::Start(game, 5, type);
    game.Execute("learn Meteor 4\nlearn ChainLightning 3\nlearn FrozenHeart 6\nlearn Shuriken 2\nlearn PoisonField 1\n"
                 "run 1.2\ncalm");
    GameManager& state = Managers::Game();
    // The index counts from zero, so 6 is the seventh wave.
    state.BattleWaveIndex() = 6;
    state.ContinueInfo.KillCount = 1284;
    state.ItemDictionary[Define::ID_BRONZE_KEY] = 3;
    // Damage grows with level: a level 4 skill gets 80,000 to 240,000 and a level 1 skill 20,000
    // to 60,000, which gives the statistics page uneven totals.
    for (SkillBase* skill : state.Player->Skills->ActivatedSkills())
        skill->TotalDamage = Random::Range(20000.f, 60000.f) * static_cast<float>(skill->Level);
}

void SaveAfter(Playtest& game, Gallery& gallery, float seconds, std::string_view name) {
    game.Run(seconds);
    gallery.Save(name);
}

} // namespace

GALLERY_ALONE("RunEnd") {
    // The second value is a suffix for the picture names, empty for the main stage, so the pairs
    // give Result and GameOver, then ResultChallenge and GameOverChallenge.
    for (const auto& [type, name] : {std::pair{StageType::Main, ""}, {StageType::CahallageSuper, "Challenge"}}) {
        SetStage(game, type);
        BattleScreens::ShowResult();
        SaveAfter(game, gallery, 1.6f, fmt::format("Result{}", name));
        SetStage(game, type);
        Managers::Game().GameOver();
        SaveAfter(game, gallery, 1.6f, fmt::format("GameOver{}", name));
    }
    SetStage(game);
    BattleScreens::ShowContinue();
    SaveAfter(game, gallery, 3.5f, "Continue");
}

GALLERY_ALONE("Pause") {
    SetStage(game);
    const std::pair<const char*, const char*> pages[] = {{"UI_PausePopup", "Menu"},
                                                         {"UI_BackToHomePopup", "Leave"},
                                                         {"UI_BackToBattlePopup", "Resume"},
                                                         {"UI_TotalDamagePopup", "Statistics"},
                                                         {"UI_GameoGuidePopup", "Guide"}};
    for (const auto& [key, name] : pages) {
        Managers::UI().ShowPopupUI<UI_Popup>(key);
        SaveAfter(game, gallery, 0.6f, name);
        // Closing the page before the next one opens keeps the popups from stacking up in the
        // pictures.
        Managers::UI().ClosePopupUI();
    }
}

GALLERY_ALONE("BossWarning") {
    SetStage(game);
    // The boss is taken from the stage's last wave, so that wave has to name one.
    BattleScreens::ShowBossWarning(Managers::Game().BattleStage().WaveArray.back().BossId);
    game.Run(0.4f);
}

GALLERY_ALONE("EliteBox") {
    SetStage(game);
    for (const bool isMimic : {false, true}) {
        const char* kind = isMimic ? "Mimic" : "Chest";
        // The right answer goes first and also saves the box and what it yields. The wrong pass
        // shows the same box again, so it saves only the cost.
        for (const bool isRight : {true, false}) {
            ShowEliteBoxOfKind(game, isMimic);
            if (isRight)
                SaveAfter(game, gallery, 0.6f, kind);
            // The right answer is to attack a mimic and to open a chest. When both flags are equal
            // the attack button is tapped: a mimic answered rightly, or a chest answered wrongly.
            // The other two cases tap the open button.
            game.Tap(isRight == isMimic ? "ActtackButton" : "OpenButton");
            if (isRight)
                SaveAfter(game, gallery, 1, fmt::format("{}_Yields", kind));
            // On the right pass this comes three seconds after the tap, one for the yield and two
            // here; on the wrong pass, two.
            SaveAfter(game, gallery, 2, fmt::format("{}_{}", kind, isRight ? "Reward" : "Cost"));
            Managers::UI().ClosePopupUI();
        }
    }
}
