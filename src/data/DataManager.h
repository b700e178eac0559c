#pragma once

#include "data/CreatureData.h"
#include "data/ItemData.h"
#include "data/ProgressionData.h"
#include "data/SkillData.h"
#include "data/StageData.h"
#include "data/TextData.h"
#include "engine/core/OrderedMap.h"

// The game's tables, each keyed by its rows' id and iterated in the order of its file. A row never moves, so plain
// pointers to rows are safe to keep for the whole launch. Tests may add rows of their own to the maps.
class DataManager {
public:
    // Reads every table from the AssetStore. A missing or malformed table, or a key used twice, throws an error that
    // names the table and the row; the tables before it are loaded, and it and the later ones stay as they were.
    // A second call sets the rows back to what the files say, in place.
    void Init();

    // Null for an unknown id. The first screens speak before Init has run, so this reads the texts if it must.
    const Data::TextData* FindText(std::string_view textId);

    OrderedMap<int, Data::AccountPassData> AccountPassDataDic;
    OrderedMap<int, Data::AchievementData> AchievementDataDic;
    OrderedMap<int, Data::MaterialData> MaterialDic;
    OrderedMap<int, Data::SupportSkillData> SupportSkillDic;
    OrderedMap<int, Data::StageData> StageDic;
    OrderedMap<int, Data::StageChallengeMainData> StageChallengeMainDic;
    OrderedMap<int, Data::StageChallengeSuperData> StageChallengeSuperDic;
    OrderedMap<int, Data::CreatureData> CreatureDic;
    OrderedMap<int, Data::SkillData> SkillDic;
    OrderedMap<int, Data::SeasonPassData> SeasonPassDataDic;
    OrderedMap<int, Data::LevelData> LevelDataDic;
    OrderedMap<std::string, Data::EquipmentData> EquipDataDic;
    OrderedMap<int, Data::EquipmentLevelData> EquipLevelDataDic;
    OrderedMap<Define::GachaType, Data::GachaTableData> GachaTableDataDic;
    OrderedMap<int, Data::MissionData> MissionDataDic;
    OrderedMap<int, Data::DropItemData> DropItemDataDic;
    OrderedMap<int, Data::CheckOutData> CheckOutDataDic;
    OrderedMap<int, Data::OfflineRewardData> OfflineRewardDataDic;
    OrderedMap<int, Data::UserUpgradeData> UserUpgradeDataDic;
    OrderedMap<int, Data::UserDNAUpgradeData> UserDNAUpgradeDataDic;
    OrderedMap<int, Data::CharacterLevelData> CharacterLevelDataDic;
    OrderedMap<std::string, Data::TextData> TextDataDIc;

private:
    void LoadTexts();
};
