#pragma once

#include "ui/lobby/progression/common/UI_GoalItem.h"

namespace Data {
struct AchievementData;
}

// The current step of one chain of achievements. A claim moves it on to the next, if there is one.
class UI_AchievementItem : public UI_GoalItem {
public:
    // The step is a row of the game state, which outlasts the lobby.
    void SetInfo(const Data::AchievementData& step);

private:
    void OnClickGetButton() override;

    const Data::AchievementData* _achievementData = nullptr;
};
