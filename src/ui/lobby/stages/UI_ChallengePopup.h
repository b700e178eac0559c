#pragma once

#include "framework/ui/UI_Popup.h"

// The lobby's challenge tab: a banner for each kind of challenge, with how many of those on offer are won.
class UI_ChallengePopup : public UI_Popup {
public:
    bool Init() override;
    void SetInfo();

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, StageChallengeMainPopupButton, StageChallengeSuperPopupButton, StageChallengeTopPopupButton);
    NESTED_ENUM(Bars, StageChallengeMainProgressBar, StageChallengeSuperProgressBar);
    NESTED_ENUM(Texts, StageChallengeMainProgressText, StageChallengeSuperProgressText);

    void ShowProgress(Bars bar, Texts text, int won, int offered);
};
