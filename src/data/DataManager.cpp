/*
 * Fills the table maps from the JSON assets through one template, which takes the asset's name,
 * the list inside it and the member that serves as key. Init loads the tables in sequence and the
 * texts last, while FindText can load the texts alone beforehand.
 */
#include "data/DataManager.h"

#include "data/TableLoader.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"

namespace {

// Rows are assigned in place, so that pointers to them outlast a second load.
template <class Key, class Row, class KeyField>
void LoadJson(std::string_view table, std::string_view list, KeyField keyField, OrderedMap<Key, Row>& dictionary) {
    // MakeDict finishes the whole table before the first row is assigned, so an error in it leaves
    // the map untouched. A key already present keeps its row object and gets new contents. Rows
    // that the file lacks are not removed.
    for (auto& [key, row] : Data::TableLoader<Row, Key>{list, keyField}.MakeDict(table))
        dictionary[key] = std::move(row);
}

} // namespace

void DataManager::Init() {
    using namespace Data;
    LoadJson("AccountPassData", "accounts", &AccountPassData::AccountLevel, AccountPassDataDic);
    LoadJson("AchievementData", "Achievements", &AchievementData::AchievementID, AchievementDataDic);
    LoadJson("MaterialData", "Materials", &MaterialData::DataId, MaterialDic);
    LoadJson("SupportSkillData", "supportSkills", &SupportSkillData::DataId, SupportSkillDic);
    LoadJson("StageData", "stages", &StageData::StageIndex, StageDic);
    LoadJson("StageChallengeMainData", "stages", &StageChallengeMainData::StageIndex, StageChallengeMainDic);
    LoadJson("StageChallengeSuperData", "stages", &StageChallengeSuperData::StageIndex, StageChallengeSuperDic);
    LoadJson("CreatureData", "creatures", &CreatureData::DataId, CreatureDic);
    LoadJson("SkillData", "skills", &SkillData::DataId, SkillDic);
    // AccountLevel is inherited, so this pointer's type names AccountPassData, not SeasonPassData;
    // LoadJson therefore deduces KeyField separately from Row.
    LoadJson("SeasonPassData", "accounts", &SeasonPassData::AccountLevel, SeasonPassDataDic);
    LoadJson("LevelData", "levels", &LevelData::Level, LevelDataDic);
    LoadJson("EquipmentData", "Equipments", &EquipmentData::DataId, EquipDataDic);
    LoadJson("EquipmentLevelData", "levels", &EquipmentLevelData::Level, EquipLevelDataDic);
    LoadJson("GachaTableData", "GachaTable", &GachaTableData::Type, GachaTableDataDic);
    LoadJson("MissionData", "missions", &MissionData::MissionId, MissionDataDic);
    LoadJson("DropItemData", "DropItems", &DropItemData::DataId, DropItemDataDic);
    LoadJson("CheckOutData", "checkouts", &CheckOutData::Day, CheckOutDataDic);
    LoadJson("OfflineRewardData", "offlines", &OfflineRewardData::StageIndex, OfflineRewardDataDic);
    LoadJson("UserUpgradeData", "UserUpgrade", &UserUpgradeData::UserUpgradeID, UserUpgradeDataDic);
    LoadJson("UserDNAUpgradeData", "UserUpgrade", &UserDNAUpgradeData::UserDNAUpgradeID, UserDNAUpgradeDataDic);
    LoadJson("CharacterLevelData", "characterlevels", &CharacterLevelData::Level, CharacterLevelDataDic);
    // Runs even if FindText has read the texts already; the rows are overwritten in place, so
    // pointers it returned remain valid.
    LoadTexts();
}

const Data::TextData* DataManager::FindText(std::string_view textId) {
    // Without the asset the load is skipped, so the lookup gives null instead of an error, and a
    // later call tries again.
    if (TextDataDIc.empty() && World::Get<AssetStore>().Find("TextData"))
        LoadTexts();
    return TextDataDIc.Find(std::string(textId));
}

void DataManager::LoadTexts() {
    LoadJson("TextData", "texts", &Data::TextData::DataId, TextDataDIc);
}
