#include "ui/inventory/equipment/EquipmentDetails.h"

#include "data/EquipmentUIColors.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "state/Equipment.h"
#include "ui/inventory/equipment/EquipmentFrame.h"
#include "ui/inventory/equipment/GradeSkills.h"

REGISTER_COMPONENT(EquipmentDetails);

bool EquipmentDetails::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    return true;
}

void EquipmentDetails::Show(const Equipment& item) {
    const Data::EquipmentData& row = *item.EquipmentData;
    const auto colors = EquipmentUIColors::Of(row.EquipmentGrade);
    Get<EquipmentFrame>(Objects::EquipmentFrame).Show(row);
    GetImage(Images::GradeBackgroundImage).SetColor(colors.Frame);
    GetImage(Images::GradeGlowImage).SetColor(colors.Frame);
    GetText(Texts::EquipmentGradeValueText).SetTextId(std::string(EnumName(row.EquipmentGrade)));
    GetText(Texts::EquipmentGradeValueText).SetColor(colors.Name);
    GetText(Texts::EquipmentNameValueText).SetTextId(row.NameTextID);
    GetText(Texts::EquipmentDescriptionValueText).SetTextId(row.DescriptionTextID);
    GetText(Texts::LevelValueText).SetText(fmt::format("{}/{}", item.Level, row.MaxLevel));

    const bool givesHealth = item.MaxHpBonus != 0;
    GetImage(Images::EquipmentOptionImage).SetSprite(givesHealth ? "HealthPoint_Icon" : "AttackPoint_Icon");
    GetText(Texts::EquipmentOptionValueText)
        .SetText(fmt::format("+{}", givesHealth ? item.MaxHpBonus : item.AttackBonus));
    ShowGradeSkills(row);
}

void EquipmentDetails::ShowGradeSkills(const Data::EquipmentData& row) {
    for (const GradeSkill& skill : GRADE_SKILLS) {
        Node& line = GetNode().Require(fmt::format("{}SkillOptionObject", EnumName(skill.Grade)));
        const std::string description = skill.Description(row);
        const bool isUnlocked = row.EquipmentGrade >= skill.Grade;
        const Color color = EquipmentUIColors::Of(skill.Grade).Frame;
        line.SetActive(!description.empty());
        line.Require<Image>("GradeImage").SetColor(color);
        line.Require("SkillLockImage").SetActive(!isUnlocked);
        line.Require("SkillCheckImage").SetActive(isUnlocked);
        auto& label = line.Require<Label>("DescriptionValueText");
        label.SetText("+" + description);
        label.SetColor(isUnlocked ? color : Color::Hex(0x9A9A9A));
    }
}

void EquipmentDetails::Celebrate() {
    Get<Animator>(Objects::Portrait).Play("Celebrate");
}
