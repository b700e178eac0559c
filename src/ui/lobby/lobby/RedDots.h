#pragma once

// Whether a progression screen has something waiting for the player. Each goes by the rule that its screen pays by.
namespace RedDots {

bool HasOfflineRewardToClaim();
bool HasUnclaimedMissions();
bool HasUnclaimedAchievements();
bool HasUnclaimedAccountPass();
bool HasUnclaimedSeasonPass();
bool HasUnclaimedAttendance();
bool HasUnclaimedMails();

} // namespace RedDots
