#pragma once

#include "data/Define.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Record.h"

#include <string>

// How far the player has come in one stage, of any kind.
struct StageClearInfo {
    int StageIndex = 1;
    // The best wave reached, from 0.
    int MaxWaveIndex = 0;
    Define::StageType StageType = Define::StageType::Main;
    bool isOpenFirstBox = false;
    bool isOpenSecondBox = false;
    bool isOpenThirdBox = false;
    bool isClear = false;

    FIELDS(StageIndex, MaxWaveIndex, StageType, isOpenFirstBox, isOpenSecondBox, isOpenThirdBox, isClear);
};

// The rewards of one pass level that have been claimed.
struct PassClearInfo {
    int PassIndex = 1;
    bool FreeItemClaim = false;
    bool RareItemClaim = false;
    bool EpicItemClaim = false;

    FIELDS(PassIndex, FreeItemClaim, RareItemClaim, EpicItemClaim);
};

struct AccountPassClearInfo : PassClearInfo {};
struct SeasonPassClearInfo : PassClearInfo {};

struct MissionInfo {
    int Progress = 0;
    // Only DailyComplete and WeeklyComplete have a second and a third reward.
    bool IsRewarded = false;
    bool IsRewarded2 = false;
    bool IsRewarded3 = false;

    FIELDS(Progress, IsRewarded, IsRewarded2, IsRewarded3);
};

using MissionMap = OrderedMap<Define::MissionTarget, MissionInfo>;

// Fresh records for the missions of a day, of a week, and of both.
MissionMap NewDailyMissions();
MissionMap NewWeeklyMissions();
MissionMap NewMissions();

struct DailyShopMaterialInfo {
    int MaterialId = 0;
    int Count = 0;
    int Cost = 0;
    bool IsSoldOut = false;

    FIELDS(MaterialId, Count, Cost, IsSoldOut);
};

struct DailyShopEquipmentInfo {
    std::string EquipmentId;
    int Cost = 0;
    bool IsSoldOut = false;

    FIELDS(EquipmentId, Cost, IsSoldOut);
};

// The uses left today of the free offers and of those paid with an advertisement. Each day starts at these values.
struct DailyCounters {
    int MailBoxFreeAdsCount = 1;
    int GachaCountAdsAnvanced = 1;
    int GachaCountAdsCommon = 1;
    int GoldCountAds = 1;
    int RebirthCountAds = 1;
    int DiaCountAds = 1;
    int FreeDiaCount = 1;
    int StaminaCountAds = 1;
    int FastRewardCountAds = 1;
    int FastRewardCountStamina = 3;
    int SkillRefreshCountAds = 1;
    int RemainsStaminaByDia = 3;
    int BronzeKeyCountAds = 1;
};
