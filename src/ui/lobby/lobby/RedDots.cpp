#include "ui/lobby/lobby/RedDots.h"

#include "framework/Managers.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"
#include "ui/lobby/progression/achievements/Achievements.h"
#include "ui/lobby/progression/attendance/Attendance.h"
#include "ui/lobby/progression/missions/Missions.h"

using namespace std::chrono_literals;

// The dot lights a minute after the last reward, although the screen pays only later.
bool RedDots::HasOfflineRewardToClaim() {
    return Managers::Time().TimeSinceLastReward() >= 1min;
}

// Only what the mission screen offers to claim: weekly progress is not listed there, and pays nothing.
bool RedDots::HasUnclaimedMissions() {
    return Missions::HasAnyToClaim();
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
