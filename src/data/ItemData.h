#pragma once

#include "data/Define.h"
#include "engine/core/Record.h"

#include <string>
#include <vector>

namespace Data {

// Anything that is counted, currencies included.
struct MaterialData {
    int DataId = 0;
    Define::MaterialType MaterialType{};
    Define::MaterialGrade MaterialGrade{};
    std::string NameTextID;
    std::string DescriptionTextID;
    std::string SpriteName;

    FIELDS(DataId, MaterialType, MaterialGrade, NameTextID, DescriptionTextID, SpriteName);
};

// One piece of equipment at one grade.
struct EquipmentData {
    // The item code.
    std::string DataId;
    Define::GachaRarity GachaRarity{};
    Define::EquipmentType EquipmentType{};
    Define::EquipmentGrade EquipmentGrade{};
    std::string NameTextID;
    std::string DescriptionTextID;
    std::string SpriteName;
    // Carried with the row, which the daily shop saves whole; no rule reads it.
    std::string HpRegen;
    // The bonuses at level 1, and what each further level adds.
    int MaxHpBonus = 0;
    int MaxHpBonusPerUpgrade = 0;
    int AtkDmgBonus = 0;
    int AtkDmgBonusPerUpgrade = 0;
    int MaxLevel = 0;
    // The support skills that the item grants from each grade on.
    int UncommonGradeSkill = 0;
    int RareGradeSkill = 0;
    int EpicGradeSkill = 0;
    int LegendaryGradeSkill = 0;
    int MythicGradeSkill = 0;
    // A weapon's skill-table id.
    int BasicSkill = 0;
    // The two ingredients of a merge: each an item code, or the name of a grade that any item of the slot may have.
    Define::MergeEquipmentType MergeEquipmentType1{};
    Define::MergeEquipmentType MergeEquipmentType2{};
    std::string MergeEquipment1;
    std::string MergeEquipment2;
    std::string MergedItemCode;
    int LevelupMaterialID = 0;
    // What a downgrade turns the item into, and what it gives back.
    std::string DowngradeEquipmentCode;
    std::string DowngradeMaterialCode;
    int DowngradeMaterialCount = 0;

    FIELDS(DataId, GachaRarity, EquipmentType, EquipmentGrade, NameTextID, DescriptionTextID, SpriteName, HpRegen,
           MaxHpBonus, MaxHpBonusPerUpgrade, AtkDmgBonus, AtkDmgBonusPerUpgrade, MaxLevel, UncommonGradeSkill,
           RareGradeSkill, EpicGradeSkill, LegendaryGradeSkill, MythicGradeSkill, BasicSkill, MergeEquipmentType1,
           MergeEquipmentType2, MergeEquipment1, MergeEquipment2, MergedItemCode, LevelupMaterialID,
           DowngradeEquipmentCode, DowngradeMaterialCode, DowngradeMaterialCount);
};

// The gold and materials that take an item from this level to the next.
struct EquipmentLevelData {
    int Level = 0;
    int UpgradeCost = 0;
    int UpgradeRequiredItems = 0;

    FIELDS(Level, UpgradeCost, UpgradeRequiredItems);
};

// One entry of a gacha's pool.
struct GachaRateData {
    std::string EquipmentID;
    // Only shown: a draw picks a grade by the odds in Define, then any entry of that grade.
    float GachaRate = 0;
    Define::EquipmentGrade EquipGrade{};

    FIELDS(EquipmentID, GachaRate, EquipGrade);
};

struct GachaTableData {
    Define::GachaType Type{};
    std::vector<GachaRateData> GachaRateTable;

    FIELDS(Type, GachaRateTable);
};

} // namespace Data
