/*
 * Turns a grade into its colours and star count. The overloads for materials and support skills
 * convert to an equipment grade first, so the colours of a grade stand in one table.
 */
#include "data/EquipmentUIColors.h"

#include "engine/core/Math.h"

using Define::EquipmentGrade;

EquipmentUIColors EquipmentUIColors::Of(EquipmentGrade grade) {
    struct Family {
        EquipmentGrade First;
        uint32_t Name;
        uint32_t Frame;
        uint32_t Background;
    };
    // Must stay in ascending order of First, because the loop below keeps the last family that
    // starts at or before the grade. Epic2 (6) ends at Epic (4), which leaves 2 stars.
    static constexpr Family FAMILIES[] = {
        {EquipmentGrade::Common, 0xA2A2A2, 0xAC9B83, 0xAC9B83},
        {EquipmentGrade::Uncommon, 0x57FF0B, 0x73EC4E, 0x73EC4E},
        {EquipmentGrade::Rare, 0x2471E0, 0x0F84FF, 0x0F84FF},
        {EquipmentGrade::Epic, 0x9F37F2, 0xB740EA, 0xD094FF},
        {EquipmentGrade::Legendary, 0xF67B09, 0xF19B02, 0xF8BE56},
        {EquipmentGrade::Mythic, 0xF1331A, 0xFC2302, 0xFF7F6E},
    };

    Family family = FAMILIES[0];
    for (const Family& candidate : FAMILIES)
        if (candidate.First <= grade)
            family = candidate;
    // None lies below Common, so plain subtraction would give -1.
    const int stars = grade > family.First ? static_cast<int>(grade) - static_cast<int>(family.First) : 0;
    return {Color::Hex(family.Name), Color::Hex(family.Frame), Color::Hex(family.Background), stars};
}

EquipmentUIColors EquipmentUIColors::Of(Define::MaterialGrade grade) {
    return Of(EnumAt(EquipmentGrade::Common, static_cast<int>(grade)));
}

EquipmentUIColors EquipmentUIColors::Of(Define::SupportSkillGrade grade) {
    using enum EquipmentGrade;
    // Support grades have no steps between them: Legend is 4, which counted from Common would land
    // on Epic1.
    constexpr std::array GRADES{Common, Uncommon, Rare, Epic, Legendary};
    return Of(GRADES.at(static_cast<size_t>(grade)));
}

Color EquipmentUIColors::InkName() const {
    // Halfway to the ink of the cards' text.
    return Lerp(Name, Color::Hex(0x2a1f45), 0.45f);
}
