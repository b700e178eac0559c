#include "ui/lobby/lobby/RedDots.h"

#include "data/DataManager.h"
#include "framework/Managers.h"
#include "state/AchievementManager.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"

using Define::MissionTarget;

namespace {

int MissionTargetValue(MissionTarget target) {
    for (const auto& [id, mission] : Managers::Data().MissionDataDic)
        if (mission.MissionTarget == target)
            return mission.MissionTargetValue;
    return 1;
}

bool IsUnclaimed(MissionTarget target, const MissionInfo& mission) {
    if (target == MissionTarget::DailyComplete || target == MissionTarget::WeeklyComplete)
        return mission.Progress > 0 && !(mission.IsRewarded && mission.IsRewarded2 && mission.IsRewarded3);
    return !mission.IsRewarded && mission.Progress >= MissionTargetValue(target);
}

} // namespace

bool RedDots::HasOfflineRewardToClaim() {
    return Managers::Time().TimeSinceLastReward() >= std::chrono::minutes(1);
}

bool RedDots::HasUnclaimedMissions() {
    for (const auto& [target, mission] : Managers::Game().DicMission)
        if (IsUnclaimed(target, mission))
            return true;
    return false;
}

bool RedDots::HasUnclaimedAchievements() {
    for (const Data::AchievementData& row : Managers::Game().Achievements)
        if (!row.IsRewarded && Managers::Achievement().GetProgressValue(row.MissionTarget) >= row.MissionTargetValue)
            return true;
    return false;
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
    const auto& received = Managers::Game().AttendanceReceived;
    const int days = std::clamp(Managers::Time().AttendanceDay(), 0, static_cast<int>(received.size()));
    return std::count(received.begin(), received.begin() + days, false) > 0;
}

bool RedDots::HasUnclaimedMails() {
    return Managers::Game().MailUnclaimedCount() > 0;
}
