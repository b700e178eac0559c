#pragma once

#include "data/Define.h"
#include "framework/ui/UI_Base.h"

class Equipment;

namespace Data {
struct EquipmentData;
}

// The picture of a piece of equipment wherever one is shown: its grade's frame, its slot, its stars and a caption.
// It takes no taps. In a template it is the part <GearFrame name="..."/>, 160 square; use `scale` for a larger one.
class EquipmentFrame : public UI_Base {
public:
    bool Init() override;

    // With its level as the caption. The item must have its row.
    void Show(const Equipment& item);
    void Show(const Data::EquipmentData& row, std::string caption = {});
    // Takes on the colours of another grade, without stars.
    void Tint(Define::EquipmentGrade grade);
    // The details of an item draw a mythic one on its grade's background colour rather than on its frame colour.
    void SetMythicOnBackground(bool onBackground) { _mythicOnBackground = onBackground; }

private:
    NESTED_ENUM(Objects, SpecialImage);
    NESTED_ENUM(Texts, EquipmentLevelValueText, EnforceValueText);
    NESTED_ENUM(Images, EquipmentGradeBackgroundImage, EquipmentImage, EquipmentEnforceBackgroundImage,
                EquipmentTypeBackgroundImage, EquipmentTypeImage);

    bool _mythicOnBackground = false;
};
