/*
 * Decides which attendance days can be claimed and pays for them. A day's state comes from the
 * attendance count and the received flag, and both the search for a claimable day and the claim
 * itself go through that one rule.
 */
#include "ui/lobby/progression/attendance/Attendance.h"

#include "data/DataManager.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"
#include "state/TimeManager.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

namespace {

bool IsMilestone(int day) {
    return std::count(Attendance::MILESTONES.begin(), Attendance::MILESTONES.end(), day) > 0;
}

} // namespace

ClaimState Attendance::StateOf(int day) {
    // Day 12, neither on the board nor a milestone, stops here, so the flags are never read for a
    // day outside the board and the milestones.
    if (day < 1 || (day > BOARD_DAYS && !IsMilestone(day)))
        return ClaimState::Ahead;
    return Claim::StateOf(Managers::Time().AttendanceDay() >= day, Managers::Game().AttendanceReceived[day - 1]);
}

bool Attendance::HasAnyToClaim() {
    for (int day = 1; day <= MILESTONES.back(); ++day)
        if (StateOf(day) == ClaimState::Ready)
            return true;
    return false;
}

void Attendance::ClaimDay(int day) {
    if (StateOf(day) != ClaimState::Ready)
        return;
    const Data::CheckOutData& row = Managers::Data().CheckOutDataDic.At(day);
    // The flag is set before either way of paying, because both end in a save that must contain
    // it.
    Managers::Game().AttendanceReceived[day - 1] = true;
    if (WebManager* web = WebIfSignedIn())
        web->AttendanceUpdateFromWebServerDB({.AttendanceIndex = day, .IsRewarded = true});

    if (IsMilestone(day))
        return Claim::Pay(row.RewardItemId, row.MissionTarRewardItemValuegetValue);
    // A day on the board grants by the material's type, so its crates are opened.
    UI_LobbyScene::GrantRewards({{row.RewardItemId, row.MissionTarRewardItemValuegetValue}});
    Claim::Settle();
}
