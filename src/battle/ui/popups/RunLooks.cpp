/*
 * Turns the current run into a stage caption and a hero sprite for the popups, read afresh from
 * the game state on each call.
 */
#include "battle/ui/popups/RunLooks.h"

#include "data/DataManager.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

std::string RunLooks::StageCaption() {
    const Data::StageBase& stage = Managers::Game().BattleStage();
    if (Managers::Game().StageBattleType == Define::StageType::Main)
        return fmt::format("{0} STAGE", stage.StageIndex);
    // A stage without a name gives an empty caption.
    return stage.StageName.empty() ? "" : Managers::GetText(stage.StageName);
}

const std::string& RunLooks::HeroSprite() {
    return Managers::Data().CreatureDic.At(Managers::Game().CurrentCharacter()->DataId).IconLabel;
}
