#include "ui/inventory/equipment/MergeGains.h"

#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "ui/inventory/equipment/GradeSkills.h"

REGISTER_COMPONENT(MergeGains);

bool MergeGains::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    return true;
}

void MergeGains::Show(const Data::EquipmentData& before, const Data::EquipmentData& after) {
    using enum Texts;
    ShowColumn(before, BeforeGradeValueText, BeforeLevelValueText, BeforeATKValueText, BeforeHPValueText);
    ShowColumn(after, AfterGradeValueText, AfterLevelValueText, AfterATKValueText, AfterHPValueText);
    GetObject(Objects::ImprovATKObject).SetActive(after.AtkDmgBonus != 0);
    GetObject(Objects::ImprovHPObject).SetActive(after.AtkDmgBonus == 0);

    std::string newSkill;
    for (const GradeSkill& skill : GRADE_SKILLS)
        if (skill.Grade == after.EquipmentGrade)
            newSkill = skill.Description(after);
    GetObject(Objects::ImprovOptionObject).SetActive(!newSkill.empty());
    GetText(ImprovOptionValueText).SetText("+ " + newSkill);
}

void MergeGains::ShowColumn(const Data::EquipmentData& row, Texts grade, Texts level, Texts attack, Texts health) {
    GetText(grade).SetTextId(std::string(EnumName(row.EquipmentGrade)));
    GetText(grade).SetColor(EquipmentUIColors::Of(row.EquipmentGrade).Name);
    GetText(level).SetText(std::to_string(row.MaxLevel));
    GetText(attack).SetText(std::to_string(row.AtkDmgBonus));
    GetText(health).SetText(std::to_string(row.MaxHpBonus));
}
