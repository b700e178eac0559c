#pragma once

#include "battle/ui/popups/UI_RunEndPopup.h"

// The screen of a won run. The rewards are paid when it is filled; the next stage comes with the confirmation.
class UI_GameResultPopup : public UI_RunEndPopup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Texts, ResultStageValueText, ResultKillValueText, ResultGoldValueText);

    RunOutcome::Payout Settle() override;
    void ShowFigures(int gold) override;
    void OnConfirmed() override;
};
