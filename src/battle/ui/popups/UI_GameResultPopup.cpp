/*
 * Fills in the winning side of the shared run-end screen: the base class calls for the payout,
 * then the figures, and on confirmation the step to the next stage.
 */
#include "battle/ui/popups/UI_GameResultPopup.h"

#include "battle/RunOutcome.h"
#include "battle/creatures/PlayerController.h"
#include "battle/ui/popups/RunLooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(UI_GameResultPopup);

bool UI_GameResultPopup::Init() {
    if (!UI_RunEndPopup::Init())
        return false;
    BindText<Texts>();
    return true;
}

RunOutcome::Payout UI_GameResultPopup::Settle() {
    return RunOutcome::SettleWin();
}

void UI_GameResultPopup::ShowFigures(int gold) {
    GetText(Texts::ResultStageValueText).SetText(RunLooks::StageCaption());
    GetText(Texts::ResultKillValueText).SetText(std::to_string(Managers::Game().Player->KillCount()));
    GetText(Texts::ResultGoldValueText).SetText(std::to_string(gold));
}

void UI_GameResultPopup::OnConfirmed() {
    RunOutcome::ForgetRuns();
    // The stage moves on only now, after the caption has been read from the stage just won.
    Managers::Game().SetNextStage();
}
