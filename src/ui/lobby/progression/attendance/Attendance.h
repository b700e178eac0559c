#pragma once

#include "ui/lobby/progression/common/Claim.h"

#include <array>

// The rules of the attendance board. Days count from 1, and only the first ten and the milestones have a reward.
namespace Attendance {

constexpr int BOARD_DAYS = 10;
// The board shows the day within a cycle of this many.
constexpr int CYCLE_DAYS = 35;
inline constexpr std::array MILESTONES{15, 20, 30};

// A day without a reward is always ahead.
ClaimState StateOf(int day);
bool HasAnyToClaim();
// Does nothing unless the day is ready.
void ClaimDay(int day);

} // namespace Attendance
