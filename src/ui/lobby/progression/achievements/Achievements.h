#pragma once

#include "data/ProgressionData.h"
#include "ui/lobby/progression/common/Claim.h"

// When a step of an achievement can be claimed, and what that pays. The steps are the rows in the game state.
namespace Achievements {

// A step is reached by its counter alone, whatever IsCompleted says.
ClaimState StateOf(const Data::AchievementData& step);
bool HasAnyToClaim();
// Pays in dia. False, and nothing happens, unless the step is ready.
bool ClaimStep(const Data::AchievementData& step);

} // namespace Achievements
