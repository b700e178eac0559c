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

    // The child "<name>_<slot + 1>".
    Node& Child(std::string_view name, int slot);
    // Null for a slot that the tables leave empty.
    const Data::StageChallengeMainData* ChallengeIn(int slot) const;
    bool IsOpen(int slot) const;
    void ShowSlot(int slot);
    void OnClickChallengeMainInfo(int slot);

    const Data::StageData* _stageData = nullptr;
};
