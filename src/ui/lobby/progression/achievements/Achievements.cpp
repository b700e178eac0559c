/*
 * Decides which achievement steps can be claimed, and claims them. HasAnyToClaim and ClaimStep
 * share the test in StateOf, so the two agree on which steps are ready.
 */
#include "ui/lobby/progression/achievements/Achievements.h"

#include "framework/Managers.h"
#include "state/AchievementManager.h"
#include "state/GameManager.h"

ClaimState Achievements::StateOf(const Data::AchievementData& step) {
    const int progress = Managers::Achievement().GetProgressValue(step.MissionTarget);
    // Meeting the target exactly is enough: 10 of 10 is reached, 9 is not.
    return Claim::StateOf(progress >= step.MissionTargetValue, step.IsRewarded);
}

bool Achievements::HasAnyToClaim() {
    const auto& steps = Managers::Game().Achievements;
    return std::any_of(steps.begin(), steps.end(), [](const auto& step) { return StateOf(step) == ClaimState::Ready; });
}

bool Achievements::ClaimStep(const Data::AchievementData& step) {
    if (StateOf(step) != ClaimState::Ready)
        return false;
    Managers::Achievement().RewardedAchievement(step.AchievementID);
    Claim::Pay(Define::ID_DIA, step.RewardValue);
    return true;
}
