#include "ui/lobby/lobby/RedDots.h"

#include "engine/core/WallClock.h"
#include "framework/Managers.h"
#include "state/GameManager.h"
#include "ui/inventory/passes/Pass.h"
#include "ui/lobby/progression/achievements/Achievements.h"
#include "ui/lobby/progression/attendance/Attendance.h"
#include "ui/lobby/progression/idle/IdleRewards.h"
#include "ui/lobby/progression/missions/Missions.h"

// The fast rewards that the screen leads to are bought, with stamina or an advertisement, so they light no dot.
bool RedDots::HasOfflineRewardToClaim() {
    return IdleRewards::CanClaimOffline();
}

// Only what the mission screen offers to claim: weekly progress is not listed there, and pays nothing.
bool RedDots::HasUnclaimedMissions() {
    return Missions::HasAnyToClaim();
}

bool RedDots::HasUnclaimedAchievements() {
    return Achievements::HasAnyToClaim();
}

bool RedDots::HasUnclaimedAccountPass() {
    return Pass(Pass::Kind::Account).HasAnyToClaim();
}

bool RedDots::HasUnclaimedSeasonPass() {
    return Pass(Pass::Kind::Season).HasAnyToClaim();
}

bool RedDots::HasUnclaimedAttendance() {
    return Attendance::HasAnyToClaim();
}

// A mail that expired while the lobby stood open is no longer in the box.
bool RedDots::HasUnclaimedMails() {
    return Managers::Game().HasClaimableMail(WallClock::Now());
}
