#pragma once

#include "data/ProgressionData.h"
#include "engine/core/Event.h"

#include <vector>

// The account's achievements: for each target, a chain of rows that are completed and then claimed. The rows are in
// the game state, and pointers to them last until it is replaced. Rewards are granted by the screen.
class AchievementManager {
public:
    // For a new game: the rows as the table has them.
    void Init();
    static std::vector<Data::AchievementData> TableRows();

    // Completes every row of that target whose goal has been reached or passed, and saves if there was one. The
    // screen offers a row by its counter alone; this keeps the record, which goes to the server, saying the same.
    void Check(Define::MissionTarget target);
    // Completes that row, whatever its counter says, and saves.
    void CompleteAchievement(int dataId);
    // Neither this nor the list below changes the rows or saves.
    int GetProgressValue(Define::MissionTarget missionTarget) const;

    // One row of each chain: the first reward waiting to be claimed, else the goal being worked on, else the last.
    std::vector<Data::AchievementData*> GetProceedingAchievment();
    // The next step of the same chain; null if there is none or it has been claimed.
    Data::AchievementData* GetNextAchievment(int dataId);
    // Records the claim, saves and sends it.
    void RewardedAchievement(int dataId);
    // Sends the rows completed while no token was held, such as those that a sign-in's reads completed.
    void SendUnsent();

    Event<const Data::AchievementData&> OnAchievementCompleted;

private:
    // False if it was complete already.
    bool Complete(Data::AchievementData& row);

    std::vector<int> _unsent;
};
