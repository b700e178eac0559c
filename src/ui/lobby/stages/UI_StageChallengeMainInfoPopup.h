/*
 * Declares the popup for a single main challenge, which is opened first and then filled through
 * SetInfo.
 */
#pragma once

#include "framework/ui/UI_Popup.h"

namespace Data {
struct StageChallengeMainData;
}

// What one main challenge asks and pays, and its start button.
class UI_StageChallengeMainInfoPopup : public UI_Popup {
public:
    bool Init() override;
    void SetInfo(const Data::StageChallengeMainData& challenge);

private:
    NESTED_ENUM(Objects, ContentObject, StageChallengeRewardContentObject, StageChallengeRewardContentClearObject);
    // ShowRules turns these on from the first up to a number, so their order decides which lines a
    // smaller reward leaves out.
    NESTED_ENUM(Rules, StageChallengeContentText_1, StageChallengeContentText_2, StageChallengeContentText_3,
                StageChallengeContentText_4, StageChallengeContentText_5);
    NESTED_ENUM(Buttons, BackgroundButton, StageCahallengeMainStartButton);
    NESTED_ENUM(Texts, UI_StageChallengeTitleText);
    NESTED_ENUM(Images, StageImage);

    void ShowRules();
    void OnClickBakcgroundCloseButton();

    // Not owned, and null until SetInfo.
    const Data::StageChallengeMainData* _stageChallengeMainData = nullptr;
};
