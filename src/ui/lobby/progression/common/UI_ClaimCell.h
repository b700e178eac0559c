#pragma once

#include "framework/ui/UI_Base.h"
#include "ui/lobby/progression/common/Claim.h"

// A reward that is claimed by tapping its picture, with a caption that says what it takes.
class UI_ClaimCell : public UI_Base {
public:
    bool Init() override;
    void Show(int materialId, int count, std::string caption, ClaimState state);

    // A tap while the reward is shown as ready.
    Event<> OnClaim;

private:
    NESTED_ENUM(Objects, ClearOutlineObject, ClearRewardCompleteObject, ClearRewardFalseObject);
    NESTED_ENUM(Texts, CaptionText, RewardItemCountValueText);
    NESTED_ENUM(Images, RewardItemBackgroundImage, RewardItemImage);

    void OnClick();

    ClaimState _state = ClaimState::Ahead;
};
