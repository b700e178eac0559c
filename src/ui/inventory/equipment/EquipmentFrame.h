#pragma once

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

private:
    NESTED_ENUM(Objects, SpecialImage);
    NESTED_ENUM(Texts, EquipmentLevelValueText, EnforceValueText);
    NESTED_ENUM(Images, EquipmentGradeBackgroundImage, EquipmentImage, EquipmentEnforceBackgroundImage,
                EquipmentTypeBackgroundImage, EquipmentTypeImage);
};
