#include "ui/lobby/lobby/RedDots.h"

#include "data/DataManager.h"
#include "framework/Managers.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"
#include "ui/lobby/progression/achievements/Achievements.h"
#include "ui/lobby/progression/attendance/Attendance.h"

using Define::MissionTarget;
using namespace std::chrono_literals;

namespace {

// The goal of the first mission of that target, or 1 when the table has none.
int TargetValueOf(MissionTarget target) {
    for (const auto& [id, row] : Managers::Data().MissionDataDic)
        if (row.MissionTarget == target)
            return row.MissionTargetValue;
    return 1;
}

} // namespace

// The dot lights a minute after the last reward, although the screen pays only later.
bool RedDots::HasOfflineRewardToClaim() {
    return Managers::Time().TimeSinceLastReward() >= 1min;
}

// Any mission at its goal and not claimed, daily or weekly; and a bonus counter that has counted a claim while not
// all of its three tiers are paid.
bool RedDots::HasUnclaimedMissions() {
    const auto& records = Managers::Game().DicMission;
    for (const auto& [target, record] : records) {
        const bool isCounter = target == MissionTarget::DailyComplete || target == MissionTarget::WeeklyComplete;
        if (!isCounter && record.Progress >= TargetValueOf(target) && !record.IsRewarded)
            return true;
    }
    for (const MissionTarget counter : {MissionTarget::DailyComplete, MissionTarget::WeeklyComplete}) {
        const MissionInfo* record = records.Find(counter);
        if (record && record->Progress > 0 && !(record->IsRewarded && record->IsRewarded2 && record->IsRewarded3))
            return true;
    }
    return false;
}

bool RedDots::HasUnclaimedAchievements() {
    return Achievements::HasAnyToClaim();
}

bool RedDots::HasUnclaimedAccountPass() {
    const GameManager& game = Managers::Game();
    for (const auto& [level, claims] : game.DicAccountPassClearInfo) {
        const bool isOwed = !claims.FreeItemClaim || (game.AccountRarePass && !claims.RareItemClaim) ||
                            (game.AccountEpicPass && !claims.EpicItemClaim);
        if (level <= game.UserLevel && isOwed)
            return true;
    }
    return false;
}

bool RedDots::HasUnclaimedAttendance() {
    return Attendance::HasAnyToClaim();
}

bool RedDots::HasUnclaimedMails() {
    return Managers::Game().MailUnclaimedCount() > 0;
}
