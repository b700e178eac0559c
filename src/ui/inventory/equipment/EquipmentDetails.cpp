/*
 * Fills a panel with one item's data row, level and bonus, leaving the picture to a nested
 * EquipmentFrame and the skill lines to ShowGradeSkills. Show writes the whole panel, so
 * ShowGradeName and HideMythicSkill, which change single parts of it, have to be called after it
 * and again after each further Show.
 */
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
    BindObject<SkillLines>();
    BindText<SkillTexts>();
    BindImage<SkillGrades>();
    BindObject<SkillLocks>();
    BindObject<SkillChecks>();
    Get<EquipmentFrame>(Objects::EquipmentFrame).SetMythicOnBackground(true);
    return true;
}

void EquipmentDetails::Show(const Equipment& item) {
    const Data::EquipmentData& row = *item.EquipmentData;
    const auto colors = EquipmentUIColors::Of(row.EquipmentGrade);
    Get<EquipmentFrame>(Objects::EquipmentFrame).Show(row);
    GetText(Texts::EquipmentGradeValueText).SetTextId(std::string(EnumName(row.EquipmentGrade)));
    // An item of no grade keeps whatever colours the panel had.
    if (row.EquipmentGrade != Define::EquipmentGrade::None) {
        GetImage(Images::GradeBackgroundImage).SetColor(colors.Frame);
        GetImage(Images::GradeGlowImage).SetColor(colors.Frame);
        GetText(Texts::EquipmentGradeValueText).SetColor(colors.Name);
    }
    GetText(Texts::EquipmentNameValueText).SetTextId(row.NameTextID);
    GetText(Texts::EquipmentDescriptionValueText).SetTextId(row.DescriptionTextID);
    GetText(Texts::LevelValueText).SetText(fmt::format("{}/{}", item.Level, row.MaxLevel));

    // Only one bonus is shown, and health wins. With health 0 and attack 12 the line reads "+12"
    // beside the attack icon; with health 30 and attack 12 it reads "+30" beside the health icon.
    const bool givesHealth = item.MaxHpBonus != 0;
    GetImage(Images::EquipmentOptionImage).SetSprite(givesHealth ? "HealthPoint_Icon" : "AttackPoint_Icon");
    GetText(Texts::EquipmentOptionValueText)
        .SetText(fmt::format("+{}", givesHealth ? item.MaxHpBonus : item.AttackBonus));
    ShowGradeSkills(row);
}

// The index i picks the same place in five enums, counted from their Uncommon entries, so those
// enums and GRADE_SKILLS must keep one order.
void EquipmentDetails::ShowGradeSkills(const Data::EquipmentData& row) {
    for (int i = 0; const GradeSkill& skill : GRADE_SKILLS) {
        const std::string description = skill.Description(row);
        // Equal grades count, so a Rare item has its Rare skill unlocked. The comparison rests on
        // the order of the grades in their enum.
        const bool isUnlocked = row.EquipmentGrade >= skill.Grade;
        const Color color = EquipmentUIColors::Of(skill.Grade).Frame;
        // An item without this skill loses the line, though its other parts are still set.
        GetObject(EnumAt(SkillLines::UncommonSkillOptionObject, i)).SetActive(!description.empty());
        GetImage(EnumAt(SkillGrades::UncommonSkillGradeImage, i)).SetColor(color);
        GetObject(EnumAt(SkillLocks::UncommonSkillLockImage, i)).SetActive(!isUnlocked);
        GetObject(EnumAt(SkillChecks::UncommonSkillCheckImage, i)).SetActive(isUnlocked);
        // The increment sits in the last use of i; a lookup added below it would hit the next
        // skill's parts.
        auto& label = GetText(EnumAt(SkillTexts::UncommonSkillOptionDescriptionValueText, i++));
        label.SetText("+" + description);
        label.SetColor(isUnlocked ? color : Color::Hex(0x9A9A9A));
    }
}

void EquipmentDetails::ShowGradeName(std::string name) {
    GetText(Texts::EquipmentGradeValueText).SetText(std::move(name));
}

void EquipmentDetails::HideMythicSkill() {
    GetObject(SkillLines::MythicSkillOptionObject).SetActive(false);
}

void EquipmentDetails::Celebrate() {
    Get<Animator>(Objects::Portrait).Play("Celebrate");
}
