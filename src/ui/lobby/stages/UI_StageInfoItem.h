#pragma once

#include "framework/ui/UI_Base.h"

struct StageClearInfo;

namespace Data {
struct StageData;
}

// One page of the stage choice: a main stage's picture, its record and its three reward boxes.
class UI_StageInfoItem : public UI_Base {
public:
    // The first stage is always open, and any other once the one before it is cleared.
    static bool CanBeChosen(int stageIndex);

    bool Init() override;
    void SetInfo(const Data::StageData& data);

private:
    NESTED_ENUM(Objects, MaxWaveGroupObject, FirstClearRewardLockObject, SecondClearRewardLockObject,
                ThirdClearRewardLockObject, FirstClearRewardCompleteObject, SecondClearRewardCompleteObject,
                ThirdClearRewardCompleteObject, FirstClearRewardClosedObject, SecondClearRewardClosedObject,
                ThirdClearRewardClosedObject, StageLockImage);
    NESTED_ENUM(Texts, StageValueText, StageNameText, MaxWaveText, MaxWaveValueText);
    NESTED_ENUM(Images, StageImage);

    // Whether the page shows the stage open: once played, or when the stage before it is cleared, or as the first.
    static bool IsDrawnUnlocked(int stageIndex, const StageClearInfo* record);
    void ShowRecord(const StageClearInfo& record);
    void ShowBoxes(bool isUnlocked, const StageClearInfo* record);
};
