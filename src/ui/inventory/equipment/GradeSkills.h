#pragma once

#include "data/ItemData.h"

#include <array>

// A support skill that an item grants from some grade on.
struct GradeSkill {
    Define::EquipmentGrade Grade;
    int Data::EquipmentData::*Id;

    // Empty if the item has no such skill.
    std::string Description(const Data::EquipmentData& row) const;
};

inline constexpr std::array<GradeSkill, 5> GRADE_SKILLS{{
    {Define::EquipmentGrade::Uncommon, &Data::EquipmentData::UncommonGradeSkill},
    {Define::EquipmentGrade::Rare, &Data::EquipmentData::RareGradeSkill},
    {Define::EquipmentGrade::Epic, &Data::EquipmentData::EpicGradeSkill},
    {Define::EquipmentGrade::Legendary, &Data::EquipmentData::LegendaryGradeSkill},
    {Define::EquipmentGrade::Mythic, &Data::EquipmentData::MythicGradeSkill},
}};
