#pragma once

#include "framework/ui/UI_Base.h"

struct StageClearInfo;

// The middle of the battle tab: the current stage's name, picture and best wave, and the three boxes that open as the
// player gets further into it.
class UI_StageProgress : public UI_Base {
public:
    bool Init() override;
    void Refresh();

    // Public for the table of the three boxes.
    NESTED_ENUM(Objects, StageRewardProgressFillArea, FirstClearRewardUnlockObject, SecondClearRewardUnlockObject,
                ThirdClearRewardUnlockObject, FirstClearRedDotObject, SecondClearRedDotObject, ThirdClearRedDotObject,
                FirstClearRewardCompleteObject, SecondClearRewardCompleteObject, ThirdClearRewardCompleteObject);
    NESTED_ENUM(Texts, StageNameText, SurvivalWaveText, SurvivalWaveValueText, FirstClearRewardText,
                SecondClearRewardText, ThirdClearRewardText);
    NESTED_ENUM(Images, StageImage);
    NESTED_ENUM(Boxes, FirstClearRewardButton, SecondClearRewardButton, ThirdClearRewardButton);

private:
    void ShowBestWave(const StageClearInfo& record);
    void ShowBox(Boxes box, const StageClearInfo& record);
    void OnClickClearRewardButton(Boxes box);
};
