#pragma once

#include "battle/ui/popups/UI_RunEndPopup.h"

// The screen of a lost run.
class UI_GameoverPopup : public UI_RunEndPopup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Texts, GameoverStageValueText, GameoverLastWaveValueText, GameoverKillValueText, GameoverGoldValueText);

    RunOutcome::Payout Settle() override;
    void ShowFigures(int gold) override;
    // A lost run keeps the record of a challenge-super run.
    void OnConfirmed() override;
};
