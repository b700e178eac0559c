#pragma once

#include "battle/RunOutcome.h"
#include "framework/ui/UI_Popup.h"

#include <optional>

// What the screens of a won and of a lost run share: the warden, the rewards, the statistics and the way home.
class UI_RunEndPopup : public UI_Popup {
public:
    bool Init() override;
    // Settles the run the first time, and afterwards only shows it again.
    void SetInfo();

protected:
    virtual RunOutcome::Payout Settle() = 0;
    virtual void ShowFigures(int gold) = 0;
    // Runs once, when the player has confirmed and the lobby is already on its way: ends the records of the run.
    virtual void OnConfirmed() = 0;

private:
    NESTED_ENUM(Objects, ResultRewardScrollContentObject, NoRewardObject);
    NESTED_ENUM(Buttons, StatisticsButton, ConfirmButton);
    NESTED_ENUM(Images, HeroImage);

    void OnClickConfirmButton();

    std::optional<RunOutcome::Payout> _payout;
};
