#pragma once

#include "engine/core/Task.h"

#include <chrono>

class Node;
struct IdleReward;

namespace Data {
struct OfflineRewardData;
}

// When the offline reward and the two fast rewards can be had, and at what price. The TimeManager pays them.
// A claim checks its own condition, and gives false if it paid nothing.
namespace IdleRewards {

constexpr int FAST_REWARD_STAMINA = 15;

// The rates of the highest cleared stage. Without such a row nothing can be claimed.
const Data::OfflineRewardData* Rates();

// Zero once the offline reward has had its ten minutes.
std::chrono::seconds TimeUntilOfflineReward();
bool CanClaimOffline();
// The amounts are listed only once the shortest wait is over, not at its very end.
bool ShowsOfflineAmounts();
// Pays at once; the task ends when the server has the new time.
Task<bool> ClaimOffline();

bool CanClaimFastForStamina();
bool ClaimFastForStamina();
bool CanClaimFastForAd();
// For when the advertisement has been watched: only then is the day's use spent.
bool ClaimFastForAd();

// Makes the four cells of a reward under `parent`.
void MakeCells(Node& parent, const IdleReward& reward);

} // namespace IdleRewards
