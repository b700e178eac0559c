#pragma once

#include "data/Define.h"
#include "framework/ui/UI_Base.h"

namespace Data {
struct EquipmentData;
}

// What a merge changes, before and after: the grade and the highest level, and for a merge made the new grade skill.
// The rows of attack and health also give the highest levels; which of the two is shown follows the bonus of `kind`.
class MergeGains : public UI_Base {
public:
    bool Init() override;
    void Show(const Data::EquipmentData& before, const Data::EquipmentData& after, const Data::EquipmentData& kind);
    // The preview leaves this line out; only the result of a merge names the skill gained.
    void ShowNewSkill(const Data::EquipmentData& after);

private:
    NESTED_ENUM(Objects, ImprovATKObject, ImprovHPObject, ImprovOptionObject);
    NESTED_ENUM(Texts, BeforeGradeValueText, AfterGradeValueText, BeforeLevelValueText, AfterLevelValueText,
                BeforeATKValueText, AfterATKValueText, BeforeHPValueText, AfterHPValueText, ImprovOptionValueText);

    void ShowGrades(Define::EquipmentGrade after);
};
