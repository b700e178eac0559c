#pragma once

#include "framework/ui/UI_Base.h"

namespace Data {
struct StageChallengeMainData;
struct StageData;
} // namespace Data

// The three challenges of one main stage. The first is open, and winning one opens the next.
class UI_StageChallengeMainItem : public UI_Base {
public:
    static bool IsFinished(const Data::StageData& stage);

    bool Init() override;
    void SetInfo(const Data::StageData& stage);

private:
    static constexpr int SLOTS = 3;

    NESTED_ENUM(Texts, ChallengeMainTitleText);
    NESTED_ENUM(Buttons, ChallengeMainStageButton_1, ChallengeMainStageButton_2, ChallengeMainStageButton_3);
    NESTED_ENUM(Images, MapIcon_1, MapIcon_2, MapIcon_3);
    NESTED_ENUM(Objects, ChallengeMainLcokObject_1, ChallengeMainLcokObject_2, ChallengeMainLcokObject_3,
                ChallengeMainCleerObject_1, ChallengeMainCleerObject_2, ChallengeMainCleerObject_3);

    // Null for a slot that the tables leave empty.
    const Data::StageChallengeMainData* ChallengeIn(int slot) const;
    bool IsOpen(int slot) const;
    void ShowSlot(int slot);
    void OnClickChallengeMainInfo(int slot);

    const Data::StageData* _stageData = nullptr;
};
