#include "data/DataManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Json.h"
#include "engine/scene/World.h"

namespace {

[[noreturn]] void Fail(std::string_view table, std::string_view problem) {
    throw std::runtime_error(fmt::format("table {}: {}", table, problem));
}

JsonValue ReadList(std::string_view table, std::string_view list) {
    const auto* asset = World::Get<AssetStore>().Get<TextAsset>(table);
    if (!asset)
        Fail(table, "it is not among the assets");
    std::string error;
    const auto json = JsonValue::Parse(asset->Text, &error);
    if (!json)
        Fail(table, error);
    JsonValue rows = json->Member(list);
    if (!json->IsObject() || !(rows.IsNull() || rows.IsArray()))
        Fail(table, fmt::format("expected an object with the list {}", list));
    return rows;
}

template <class Key, class Row, class KeyField>
void LoadJson(std::string_view table, std::string_view list, KeyField keyField, OrderedMap<Key, Row>& dictionary) {
    const JsonValue rows = ReadList(table, list);
    OrderedMap<Key, Row> loaded;
    for (size_t i = 0; i < rows.Size(); ++i) {
        Row row;
        const auto errors = Json::FromValue(rows.At(i), row);
        if (!errors.empty())
            Fail(table, fmt::format("row {}: {}", i + 1, errors.front()));
        const Key key = row.*keyField;
        if (!loaded.Add(key, std::move(row)))
            Fail(table, fmt::format("row {}: the key {} is used twice", i + 1, Json::detail::KeyText(key)));
    }
    for (auto& [key, row] : loaded)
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
    LoadTexts();
}

const Data::TextData* DataManager::FindText(std::string_view textId) {
    if (TextDataDIc.empty() && World::Get<AssetStore>().Find("TextData"))
        LoadTexts();
    return TextDataDIc.Find(std::string(textId));
}

void DataManager::LoadTexts() {
    LoadJson("TextData", "texts", &Data::TextData::DataId, TextDataDIc);
}
