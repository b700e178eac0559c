#pragma once

#include "data/ProgressionData.h"
#include "ui/lobby/progression/common/Claim.h"

// The rules of the daily missions, and of the bonus tiers that claiming them opens. Weekly progress pays nothing.
namespace Missions {

// In table order. Tier n, from 0, is element n of BonusTiers, which has three at most.
std::vector<const Data::MissionData*> Daily();
std::vector<const Data::MissionData*> BonusTiers();

// A mission without a record stands at 0 and cannot be claimed.
int Progress(Define::MissionTarget target);
ClaimState StateOf(const Data::MissionData& mission);
// A tier opens only after those below it.
ClaimState StateOfTier(size_t tier);
bool HasAnyToClaim();

// Each does nothing unless the reward is ready. A mission always pays in season points.
void ClaimMission(const Data::MissionData& mission);
void ClaimTier(size_t tier);
// Progress is counted on the device; this lets the server know of the missions that it has finished.
void UploadFinished();

} // namespace Missions
