#pragma once

#include <vector>

class Node;

namespace Data {
struct StageChallengeMainData;
struct StageChallengeSuperData;
struct StageData;
} // namespace Data

// What the challenge screens share. A stage without a record counts as not cleared.
namespace Challenges {

// Main stages and main challenges share their records; super challenges have their own.
bool IsCleared(int stageIndex);
bool IsSuperCleared(int stageIndex);

// The cleared main stages in table order: all of them, and those that have a super challenge.
std::vector<const Data::StageData*> MainOffers();
std::vector<const Data::StageData*> SuperOffers();

// Each leaves the lobby for the battle. It costs nothing and counts for no mission.
void Start(const Data::StageChallengeMainData& challenge);
void Start(const Data::StageChallengeSuperData& challenge);

// Replaces the children of `list`, which lies in a popup, with a cell for each material that a win grants.
void ShowRewards(Node& list, const Data::StageChallengeMainData& challenge);
void ShowRewards(Node& list, const Data::StageChallengeSuperData& challenge);

} // namespace Challenges
