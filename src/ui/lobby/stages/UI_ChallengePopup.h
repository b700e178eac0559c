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

    void ShowProgress(Buttons banner, int won, int offered);
};
