#pragma once

#include "framework/ui/UI_Base.h"

namespace Data {
struct StageChallengeSuperData;
struct StageData;
} // namespace Data

// The super challenge of one main stage, with its rewards and its start button. One that is won can be played again.
class UI_StageChallengeSuperItem : public UI_Base {
public:
    static bool IsFinished(const Data::StageData& stage);

    bool Init() override;
    // The stage must be one of Challenges::SuperOffers.
    void SetInfo(const Data::StageData& stage);

private:
    NESTED_ENUM(Objects, StageChallengeSuperClearObject, RewardContentObject);
    NESTED_ENUM(Buttons, StageChallengeSuperStageStartButton);
    NESTED_ENUM(Texts, StageChallengeSuperTitleText, StageChallengeSuperContentstText);
    NESTED_ENUM(Images, StageChallengeSuperStageImage);

    const Data::StageChallengeSuperData* _challenge = nullptr;
};
