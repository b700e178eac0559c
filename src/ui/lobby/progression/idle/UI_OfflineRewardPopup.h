#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"

// What has gathered since the last offline reward. Until that can be claimed, the screen counts down to it.
class UI_OfflineRewardPopup : public UI_Popup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Objects, BackgroundButton, RewardItemScrollContentObject, WaitingObject, OfflineRewardGoldEffect);
    NESTED_ENUM(Buttons, FastRewardButton, ClaimButton);
    NESTED_ENUM(Texts, TotalTimeValueText, ResultGoldValueText, ClaimButtonText);

    Routine CoTimeCheck();
    void ShowTime();
    void ShowReward();
    Task<> OnClickClaimButton();
    void OnClickFastRewardButton();
};
