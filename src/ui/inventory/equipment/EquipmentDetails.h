#pragma once

#include "framework/ui/UI_Base.h"

class Equipment;

namespace Data {
struct EquipmentData;
}

// All there is to read about one item: picture, name, grade, level, bonus and the five grade skills.
// In a template it is the part <GearDetails name="..."/>, which stands in a popup's column.
class EquipmentDetails : public UI_Base {
public:
    bool Init() override;
    // The item must have its row.
    void Show(const Equipment& item);
    // A flash and sparks about the picture.
    void Celebrate();
    // In place of the grade's name from the text table.
    void ShowGradeName(std::string name);
    // Leaves out the line of the mythic grade skill.
    void HideMythicSkill();

private:
    NESTED_ENUM(Objects, EquipmentFrame, Portrait);
    NESTED_ENUM(Texts, EquipmentGradeValueText, EquipmentNameValueText, EquipmentDescriptionValueText, LevelValueText,
                EquipmentOptionValueText);
    NESTED_ENUM(Images, GradeBackgroundImage, GradeGlowImage, EquipmentOptionImage);
    // Each of these in the order of the grade skills.
    NESTED_ENUM(SkillLines, UncommonSkillOptionObject, RareSkillOptionObject, EpicSkillOptionObject,
                LegendarySkillOptionObject, MythicSkillOptionObject);
    NESTED_ENUM(SkillTexts, UncommonSkillOptionDescriptionValueText, RareSkillOptionDescriptionValueText,
                EpicSkillOptionDescriptionValueText, LegendarySkillOptionDescriptionValueText,
                MythicSkillOptionDescriptionValueText);
    NESTED_ENUM(SkillGrades, UncommonSkillGradeImage, RareSkillGradeImage, EpicSkillGradeImage,
                LegendarySkillGradeImage, MythicSkillGradeImage);
    NESTED_ENUM(SkillLocks, UncommonSkillLockImage, RareSkillLockImage, EpicSkillLockImage, LegendarySkillLockImage,
                MythicSkillLockImage);
    NESTED_ENUM(SkillChecks, UncommonSkillCheckImage, RareSkillCheckImage, EpicSkillCheckImage,
                LegendarySkillCheckImage, MythicSkillCheckImage);

    void ShowGradeSkills(const Data::EquipmentData& row);
};
