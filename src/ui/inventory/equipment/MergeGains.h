#pragma once

#include "data/Define.h"
#include "framework/ui/UI_Base.h"

namespace Data {
struct EquipmentData;
}

// What a merge changes, before and after: the grade, the highest level and any new grade skill. The rows of attack and
// health also give the highest levels; which of the two is shown follows the bonus of `kind`.
class MergeGains : public UI_Base {
public:
    bool Init() override;
    void Show(const Data::EquipmentData& before, const Data::EquipmentData& after, const Data::EquipmentData& kind);

private:
    NESTED_ENUM(Objects, ImprovATKObject, ImprovHPObject, ImprovOptionObject);
    NESTED_ENUM(Texts, BeforeGradeValueText, AfterGradeValueText, BeforeLevelValueText, AfterLevelValueText,
                BeforeATKValueText, AfterATKValueText, BeforeHPValueText, AfterHPValueText, ImprovOptionValueText);

    void ShowGrades(Define::EquipmentGrade after);
};
