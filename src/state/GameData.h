#pragma once

#include "data/ProgressionData.h"
#include "data/StageData.h"
#include "state/Character.h"
#include "state/ContinueData.h"
#include "state/Equipment.h"
#include "state/ProgressRecords.h"

// The whole state of one account, as the save file holds it. Rows in it are copies, so the tables never change.
// Copying it shares the characters and the items.
struct GameData : DailyCounters {
    int UserLevel = 1;
    std::string UserName = "Player";
    // The server's id of the user, in its hyphenated form.
    std::optional<std::string> GameUserUuid;
    // The account's experience so far, and where the current level ends.
    float UserTotalExp = 0;
    float UserLevelMaxExp = 0;
    // A level was gained and its popup is still to be shown.
    bool IsLevelup = false;
    std::string PushToken;
    bool PushAgreed = false;
    bool TermsAgreed = false;
    bool PrivacyAgreed = false;

    int Stamina = Define::MAX_STAMINA;
    int Gold = 0;
    int Dia = 0;
    int Soul = 0;
    // The battles won since the lobby's reward box last opened.
    int GameRewardCount = 0;

    int SeasonPassLevel = 1;
    // Advertisements are skipped and their rewards granted at once.
    bool AdsPass = false;
    bool AccountRarePass = false;
    bool AccountEpicPass = false;
    bool SeasonRarePass = false;
    bool SeasonEpicPass = false;

    // Lifetime counters.
    int CommonGachaOpenCount = 0;
    int AdvancedGachaOpenCount = 0;
    int FastRewardCount = 0;
    int OfflineRewardCount = 0;
    int TotalMonsterKillCount = 0;
    int TotalEliteKillCount = 0;
    int TotalBossKillCount = 0;

    std::vector<Data::AchievementData> Achievements;
    // Whether each day of the attendance board has been claimed, day 1 first.
    std::array<bool, 30> AttendanceReceived{};

    bool BGMOn = true;
    bool EffectSoundOn = true;
    Define::JoystickType JoystickType = Define::JoystickType::Flexible;

    std::vector<std::shared_ptr<Character>> Characters;
    // In the order they are shown.
    std::vector<EquipmentPtr> OwnedEquipments;
    // The very items of OwnedEquipments that are worn.
    OrderedMap<Define::EquipmentType, EquipmentPtr> EquippedEquipments;
    // The count of each material held, except gold, dia, stamina and experience; a material without an entry has none.
    // A spend that uses one up takes its entry away, but a grant of nothing leaves an entry at 0.
    OrderedMap<int, int> ItemDictionary;
    // Reserved in the save file; always empty.
    OrderedMap<int, int> LevelDictionary;

    ContinueData ContinueInfo;
    // Of these two, only WaveIndex is used.
    ContinueData ContinueChallengeMainInfo{3};
    ContinueData ContinueChallengeSuperInfo{3};
    Data::StageData CurrentStage;
    Data::StageChallengeMainData CurrentStageChallengeMain;
    Data::StageChallengeSuperData CurrentStageChallengeSuper;

    // By stage index. The first holds the main stages and, from 101, the main challenges.
    OrderedMap<int, StageClearInfo> DicStageClearInfo;
    OrderedMap<int, StageClearInfo> DicStageClearSuperInfo;
    // By pass level.
    OrderedMap<int, AccountPassClearInfo> DicAccountPassClearInfo;
    OrderedMap<int, SeasonPassClearInfo> DicSeasonPassClearInfo;
    MissionMap DicMission = NewMissions();

    std::vector<Data::UserUpgradeData> UserUpgrades;
    std::vector<Data::UserDNAUpgradeData> UserDNAUpgrades;

    // Today's offers: their rows, and their terms by the rows' ids.
    std::vector<Data::MaterialData> DailyShopMaterialData;
    std::vector<Data::EquipmentData> DailyShopEquipmentData;
    OrderedMap<std::string, DailyShopEquipmentInfo> DicDailyShopEquipmentData;
    OrderedMap<int, DailyShopMaterialInfo> DicDailyShopMaterialData;

    FIELDS(UserLevel, UserName, GameUserUuid, UserTotalExp, UserLevelMaxExp, IsLevelup, PushToken, PushAgreed,
           TermsAgreed, PrivacyAgreed, Stamina, Gold, Dia, Soul, GameRewardCount, SeasonPassLevel, AdsPass,
           AccountRarePass, AccountEpicPass, SeasonRarePass, SeasonEpicPass, CommonGachaOpenCount,
           AdvancedGachaOpenCount, FastRewardCount, OfflineRewardCount, TotalMonsterKillCount, TotalEliteKillCount,
           TotalBossKillCount, Achievements, AttendanceReceived, BGMOn, EffectSoundOn, JoystickType, Characters,
           OwnedEquipments, EquippedEquipments, ItemDictionary, LevelDictionary, ContinueInfo,
           ContinueChallengeMainInfo, ContinueChallengeSuperInfo, CurrentStage, CurrentStageChallengeMain,
           CurrentStageChallengeSuper, DicStageClearInfo, DicStageClearSuperInfo, DicAccountPassClearInfo,
           DicSeasonPassClearInfo, DicMission, UserUpgrades, UserDNAUpgrades, DailyShopMaterialData,
           DailyShopEquipmentData, DicDailyShopEquipmentData, DicDailyShopMaterialData, MailBoxFreeAdsCount,
           GachaCountAdsAnvanced, GachaCountAdsCommon, GoldCountAds, RebirthCountAds, DiaCountAds, FreeDiaCount,
           StaminaCountAds, FastRewardCountAds, FastRewardCountStamina, SkillRefreshCountAds, RemainsStaminaByDia,
           BronzeKeyCountAds);
};
