/*
 * Reads a skill's id from the row through a member pointer and looks up its text.
 */
#include "ui/inventory/equipment/GradeSkills.h"

#include "data/DataManager.h"
#include "framework/Managers.h"

std::string GradeSkill::Description(const Data::EquipmentData& row) const {
    const auto* skill = Managers::Data().SupportSkillDic.Find(row.*Id);
    return skill ? Managers::GetText(skill->Description) : "";
}
