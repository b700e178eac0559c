#pragma once

#include <vector>

// What the end of a run pays and records, for whichever kind of stage is being played. Every call pays anew.
namespace RunOutcome {

struct Reward {
    int MaterialId;
    int Count;
};

// What was granted, for showing.
struct Payout {
    int Gold = 0;
    std::vector<Reward> Listed;
};

// Marks the stage as cleared and grants its rewards. The next stage is not yet made current.
Payout SettleWin();
// A main stage pays a consolation and keeps its best wave. A challenge does neither.
Payout SettleLoss();
// The player walks away: the best wave is kept, nothing is paid, and no run is left to resume.
void Abandon();
// Leaves no run of any kind to resume, and the player gains nothing more. This resets the player's stats too.
void ForgetRuns();

} // namespace RunOutcome
