/*
 * Fills in the losing side of the shared run-end screen, with the base class deciding when the
 * payout, the figures and the clean-up are called for.
 */
#include "battle/ui/popups/UI_GameoverPopup.h"

#include "battle/RunOutcome.h"
#include "battle/creatures/PlayerController.h"
#include "battle/ui/popups/RunLooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

REGISTER_COMPONENT(UI_GameoverPopup);

bool UI_GameoverPopup::Init() {
    if (!UI_RunEndPopup::Init())
        return false;
    BindText<Texts>();
    // Played once the base class and the texts are set up, so a failed Init stays silent.
    Managers::Sound().Play(Define::Sound::Effect, "PopupOpen_Gameover");
    return true;
}

RunOutcome::Payout UI_GameoverPopup::Settle() {
    return RunOutcome::SettleLoss();
}

void UI_GameoverPopup::ShowFigures(int gold) {
    GetText(Texts::GameoverStageValueText).SetText(RunLooks::StageCaption());
    // The wave index counts from zero, so a player who falls at index 4 reads wave 5.
    GetText(Texts::GameoverLastWaveValueText).SetText(std::to_string(AddCount(Managers::Game().BattleWaveIndex(), 1)));
    GetText(Texts::GameoverKillValueText).SetText(std::to_string(Managers::Game().Player->KillCount()));
    GetText(Texts::GameoverGoldValueText).SetText(std::to_string(gold));
}

void UI_GameoverPopup::OnConfirmed() {
    Managers::Game().ClearContinueData();
    Managers::Game().ClearContinueChallengeMainData();
}
