#pragma once

#include "framework/ui/UI_Base.h"

namespace Data {
struct EquipmentData;
}

// What a merge changes, before and after: the grade, the highest level, attack or health, and any new grade skill.
class MergeGains : public UI_Base {
public:
    bool Init() override;
    void Show(const Data::EquipmentData& before, const Data::EquipmentData& after);

private:
    NESTED_ENUM(Objects, ImprovATKObject, ImprovHPObject, ImprovOptionObject);
    NESTED_ENUM(Texts, BeforeGradeValueText, AfterGradeValueText, BeforeLevelValueText, AfterLevelValueText,
                BeforeATKValueText, AfterATKValueText, BeforeHPValueText, AfterHPValueText, ImprovOptionValueText);

    void ShowColumn(const Data::EquipmentData& row, Texts grade, Texts level, Texts attack, Texts health);
};
