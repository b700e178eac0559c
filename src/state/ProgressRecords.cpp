#include "state/ProgressRecords.h"

using enum Define::MissionTarget;

namespace {

MissionMap Fresh(std::initializer_list<Define::MissionTarget> targets) {
    MissionMap missions;
    for (const auto target : targets)
        missions.Add(target, {});
    return missions;
}

} // namespace

MissionMap NewDailyMissions() {
    return Fresh({StageEnter, StageClear, EquipmentLevelUp, OfflineRewardGet, EquipmentMerge, MonsterKill,
                  EliteMonsterKill, BossKill, GachaOpen, ADWatchIng, DailyComplete});
}

MissionMap NewWeeklyMissions() {
    return Fresh({Weekly_StageEnter, Weekly_EquipmentLevelUp, Weekly_EquipmentMerge, Weekly_GachaOpen,
                  Weekly_OfflineRewardGet, Weekly_MonsterKill, Weekly_BossKill, Weekly_EliteMonsterKill,
                  Weekly_ADWatchIng, Weekly_StageClear, WeeklyComplete});
}

// The ten daily missions, the ten weekly ones, then the two that count completions.
MissionMap NewMissions() {
    return Fresh({StageEnter, StageClear, EquipmentLevelUp, OfflineRewardGet, EquipmentMerge, MonsterKill,
                  EliteMonsterKill, BossKill, GachaOpen, ADWatchIng, Weekly_StageEnter, Weekly_EquipmentLevelUp,
                  Weekly_EquipmentMerge, Weekly_GachaOpen, Weekly_OfflineRewardGet, Weekly_MonsterKill,
                  Weekly_BossKill, Weekly_EliteMonsterKill, Weekly_ADWatchIng, Weekly_StageClear, DailyComplete,
                  WeeklyComplete});
}
