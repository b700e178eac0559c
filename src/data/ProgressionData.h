#pragma once

#include "data/Define.h"
#include "engine/core/Record.h"

#include <string>
#include <vector>

namespace Data {

// What missions and achievements have in common.
struct Goal {
    std::string DescriptionTextID;
    // The counter that is watched, and the count that completes it.
    Define::MissionTarget MissionTarget{};
    int MissionTargetValue = 0;
    int ClearRewardItmeId = 0;
    int RewardValue = 0;
};

struct MissionData : Goal {
    int MissionId = 0;
    Define::MissionType MissionType{};

    FIELDS(DescriptionTextID, MissionTarget, MissionTargetValue, ClearRewardItmeId, RewardValue, MissionId,
           MissionType);
};

struct AchievementData : Goal {
    int AchievementID = 0;
    // The player's state, kept by the AchievementManager.
    bool IsCompleted = false;
    bool IsRewarded = false;
    int ProgressValue = 0;

    FIELDS(DescriptionTextID, MissionTarget, MissionTargetValue, ClearRewardItmeId, RewardValue, AchievementID,
           IsCompleted, IsRewarded, ProgressValue);
};

// One day of the attendance board, with its material and count.
struct CheckOutData {
    int Day = 0;
    int RewardItemId = 0;
    int MissionTarRewardItemValuegetValue = 0;

    FIELDS(Day, RewardItemId, MissionTarRewardItemValuegetValue);
};

// The idle rewards of a player who has reached this stage.
struct OfflineRewardData {
    int StageIndex = 0;
    int Reward_Gold = 0;
    int Reward_Exp = 0;
    int FastReward_Scroll = 0;
    int FastReward_Box = 0;

    FIELDS(StageIndex, Reward_Gold, Reward_Exp, FastReward_Scroll, FastReward_Box);
};

// One level's rewards on the three tracks of a pass.
struct AccountPassData {
    int AccountLevel = 0;
    int FreeRewardItemId = 0;
    int FreeRewardItemValue = 0;
    int RareRewardItemId = 0;
    int RareRewardItemValue = 0;
    int EpicRewardItemId = 0;
    int EpicRewardItemValue = 0;

    FIELDS(AccountLevel, FreeRewardItemId, FreeRewardItemValue, RareRewardItemId, RareRewardItemValue, EpicRewardItemId,
           EpicRewardItemValue);
};

// AccountLevel is the season's level here.
struct SeasonPassData : AccountPassData {
    // The season-pass items that complete this level.
    int PassItemValue = 0;

    FIELDS(AccountLevel, FreeRewardItemId, FreeRewardItemValue, RareRewardItemId, RareRewardItemValue, EpicRewardItemId,
           EpicRewardItemValue, PassItemValue);
};

// The player's state of one step of an upgrade ladder, kept by the UserUpgradeManager.
struct UpgradeState {
    // Shown as reached.
    bool IsActivated = false;
    // The next one that may be bought.
    bool IsUpgrade = false;
    // Bought.
    bool IsUpgraded = false;
};

// A step of the ladder of stats, bought with gold.
struct UserUpgradeData : UpgradeState {
    int UserUpgradeID = 0;
    // The account level that it needs.
    int UserUpgradeTagetLevel = 0;
    Define::UserupgradeType UserupgradeType{};
    int UserUpgrade_Value = 0;
    int UserUpgrade_Gold = 0;

    FIELDS(IsActivated, IsUpgrade, IsUpgraded, UserUpgradeID, UserUpgradeTagetLevel, UserupgradeType, UserUpgrade_Value,
           UserUpgrade_Gold);
};

// A step of the ladder of support skills, bought with DNA.
struct UserDNAUpgradeData : UpgradeState {
    int UserDNAUpgradeID = 0;
    // The account level that it needs.
    int UserDNAUpgradeTagetLevel = 0;
    // The text ids of its title and its two lines of description.
    std::string UserDNAupgradeType;
    std::string UserDNAUpgradeContet;
    std::string UserDNAUpgradeSubContet;
    // The material that it costs and how many, and the support skill that it grants.
    int UserDNAUpgradeItem = 0;
    int UserDNAUpgradeCounter = 0;
    int UserDNAUpgradeSkill = 0;
    std::string UserDNAUpgradeSprite;

    FIELDS(IsActivated, IsUpgrade, IsUpgraded, UserDNAUpgradeID, UserDNAUpgradeTagetLevel, UserDNAupgradeType,
           UserDNAUpgradeContet, UserDNAUpgradeSubContet, UserDNAUpgradeItem, UserDNAUpgradeCounter,
           UserDNAUpgradeSkill, UserDNAUpgradeSprite);
};

} // namespace Data
