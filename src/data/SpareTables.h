#pragma once

#include "data/StageData.h"
#include "data/TableLoader.h"

// Tables that the format provides for, but that the game neither ships nor loads: waves come inside their stages, the
// two passes have tables of their own, and the daily shop is drawn by chance.
namespace Data {

struct BattlePassData {
    int PassLevel = 0;
    int FreeRewardItemId = 0;
    int FreeRewardItemValue = 0;
    int RareRewardItemId = 0;
    int RareRewardItemValue = 0;
    int EpicRewardItemId = 0;
    int EpicRewardItemValue = 0;

    FIELDS(PassLevel, FreeRewardItemId, FreeRewardItemValue, RareRewardItemId, RareRewardItemValue, EpicRewardItemId,
           EpicRewardItemValue);
};

struct DailyShopData {
    int Index = 0;
    int BuyItemId = 0;
    int CostItemId = 0;
    int CostValue = 0;
    float DiscountValue = 0;

    FIELDS(Index, BuyItemId, CostItemId, CostValue, DiscountValue);
};

constexpr TableLoader<WaveData, int> WaveDataLoader{"waves", &WaveData::WaveIndex};
constexpr TableLoader<BattlePassData, int> BattlePassDataLoader{"battles", &BattlePassData::PassLevel};
constexpr TableLoader<DailyShopData, int> DailyShopDataLoader{"dailys", &DailyShopData::Index};

} // namespace Data
