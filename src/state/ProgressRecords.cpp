#include "state/ProgressRecords.h"

#include <span>

using enum Define::MissionTarget;

namespace {

// The missions that a day renews, and those that a week does, each set without its count of completions.
constexpr Define::MissionTarget DAILY[] = {StageEnter,     StageClear,  EquipmentLevelUp, OfflineRewardGet,
                                           EquipmentMerge, MonsterKill, EliteMonsterKill, BossKill,
                                           GachaOpen,      ADWatchIng};
constexpr Define::MissionTarget WEEKLY[] = {
    Weekly_StageEnter,  Weekly_EquipmentLevelUp, Weekly_EquipmentMerge,   Weekly_GachaOpen,  Weekly_OfflineRewardGet,
    Weekly_MonsterKill, Weekly_BossKill,         Weekly_EliteMonsterKill, Weekly_ADWatchIng, Weekly_StageClear};

void AddFresh(MissionMap& missions, std::span<const Define::MissionTarget> targets) {
    for (const auto target : targets)
        missions.Add(target, {});
}

} // namespace

MissionMap NewDailyMissions() {
    MissionMap missions;
    AddFresh(missions, DAILY);
    missions.Add(DailyComplete, {});
    return missions;
}

MissionMap NewWeeklyMissions() {
    MissionMap missions;
    AddFresh(missions, WEEKLY);
    missions.Add(WeeklyComplete, {});
    return missions;
}

// A new game lists the daily missions, then the weekly ones, then both counts of completions.
MissionMap NewMissions() {
    MissionMap missions;
    AddFresh(missions, DAILY);
    AddFresh(missions, WEEKLY);
    missions.Add(DailyComplete, {});
    missions.Add(WeeklyComplete, {});
    return missions;
}
