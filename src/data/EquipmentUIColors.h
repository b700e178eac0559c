#pragma once

#include "data/Define.h"
#include "engine/core/Color.h"

// How a grade looks on the widgets of equipment and materials.
struct EquipmentUIColors {
    // The steps of a grade (Epic1, Epic2) share its colours. None looks like Common.
    static EquipmentUIColors Of(Define::EquipmentGrade grade);
    static EquipmentUIColors Of(Define::MaterialGrade grade);
    static EquipmentUIColors Of(Define::SupportSkillGrade grade);

    Color Name;
    // The name's colour on paper, which the bright one would barely mark.
    Color InkName() const;
    Color Frame;
    // The frame's colour for the grades below Epic, which have no background of their own.
    Color Background;
    // The step within the grade: 2 for Epic2, 0 for Epic.
    int Stars = 0;
};
