/*
 * Fills the panel that tells what a merge brings. Show sets the grades and level caps and picks
 * the attack or health line; ShowNewSkill is a separate call for the skill line, so a caller needs
 * both to renew the whole panel.
 */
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

void MergeGains::Show(const Data::EquipmentData& before, const Data::EquipmentData& after,
                      const Data::EquipmentData& kind) {
    using enum Texts;
    ShowGrades(after.EquipmentGrade);
    const std::string levels[] = {std::to_string(before.MaxLevel), std::to_string(after.MaxLevel)};
    for (const auto& [from, to] : {std::pair(BeforeLevelValueText, AfterLevelValueText),
                                   {BeforeATKValueText, AfterATKValueText},
                                   {BeforeHPValueText, AfterHPValueText}}) {
        GetText(from).SetText(levels[0]);
        GetText(to).SetText(levels[1]);
    }
    // Exactly one of the two lines shows: an attack bonus of 10 in kind brings up the attack line,
    // 0 the health line.
    GetObject(Objects::ImprovATKObject).SetActive(kind.AtkDmgBonus != 0);
    GetObject(Objects::ImprovHPObject).SetActive(kind.AtkDmgBonus == 0);
}

void MergeGains::ShowNewSkill(const Data::EquipmentData& after) {
    std::string newSkill;
    // Only a skill that starts at exactly the new grade counts as gained. A grade with no entry in
    // the table leaves the text empty, which hides the line.
    for (const GradeSkill& skill : GRADE_SKILLS)
        if (skill.Grade == after.EquipmentGrade)
            newSkill = skill.Description(after);
    GetObject(Objects::ImprovOptionObject).SetActive(!newSkill.empty());
    GetText(Texts::ImprovOptionValueText).SetText("+ " + newSkill);
}

// Only the first three steps of the grades name what they came from; the others leave the line as it was.
void MergeGains::ShowGrades(Define::EquipmentGrade after) {
    using enum Define::EquipmentGrade;
    if (after != Uncommon && after != Rare && after != Epic)
        return;
    // The old grade is taken as the enum's previous one, not from the row before the merge: Rare
    // gives Uncommon.
    const auto before = EnumAt(after, -1);
    for (const auto& [text, grade] :
         {std::pair(Texts::BeforeGradeValueText, before), {Texts::AfterGradeValueText, after}}) {
        GetText(text).SetTextId(std::string(EnumName(grade)));
        GetText(text).SetColor(EquipmentUIColors::Of(grade).Name);
    }
}
