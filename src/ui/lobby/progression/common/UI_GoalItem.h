#pragma once

#include "framework/ui/UI_Base.h"
#include "ui/lobby/progression/common/Claim.h"

namespace Data {
struct Goal;
}

// What the rows of missions and achievements share: a goal, how far it has come, and its reward.
class UI_GoalItem : public UI_Base {
public:
    bool Init() override;

protected:
    // Sets everything that the row shows, so a pooled one keeps nothing of its last use.
    void Show(const Data::Goal& goal, int progress, ClaimState state);
    virtual void OnClickGetButton() = 0;

private:
    NESTED_ENUM(Objects, ProgressSliderObject, GetButton, ProgressText, CompleteText, ReadyObject, DoneObject);
    NESTED_ENUM(Texts, RewardItemValueText, NameValueText, ProgressValueText);
    NESTED_ENUM(Images, RewardItmeIconImage, RewardFrameImage);
};
