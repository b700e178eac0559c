/*
 * Draws a data row as a framed picture, with colours and stars looked up from its grade. Both
 * forms of Show end in the one that takes a row, and Tint recolours a frame afterwards until the
 * next Show with a graded row.
 */
#include "ui/inventory/equipment/EquipmentFrame.h"

#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "state/Equipment.h"

REGISTER_COMPONENT(EquipmentFrame);

bool EquipmentFrame::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    return true;
}

void EquipmentFrame::Show(const Equipment& item) {
    // An item at level 12 gets the caption "Lv.12"; a bare row gets an empty one unless the caller
    // passes its own.
    Show(*item.EquipmentData, fmt::format("Lv.{}", item.Level));
}

void EquipmentFrame::Show(const Data::EquipmentData& row, std::string caption) {
    const auto colors = EquipmentUIColors::Of(row.EquipmentGrade);
    // An item of no grade keeps whatever colours the frame had.
    if (row.EquipmentGrade != Define::EquipmentGrade::None) {
        // Grades that follow Mythic in the enum count as mythic too.
        const bool isMythic = row.EquipmentGrade >= Define::EquipmentGrade::Mythic;
        GetImage(Images::EquipmentGradeBackgroundImage)
            .SetColor(isMythic && _mythicOnBackground ? colors.Background : colors.Frame);
        GetImage(Images::EquipmentTypeBackgroundImage).SetColor(colors.Background);
        GetImage(Images::EquipmentEnforceBackgroundImage).SetColor(colors.Background);
    }
    GetImage(Images::EquipmentImage).SetSprite(row.SpriteName);
    GetImage(Images::EquipmentTypeImage).SetSprite(fmt::format("{}_Icon", EnumName(row.EquipmentType)));
    // Two stars show the badge with "2"; none hides the badge and empties its number.
    GetObject(Images::EquipmentEnforceBackgroundImage).SetActive(colors.Stars > 0);
    GetText(Texts::EnforceValueText).SetText(colors.Stars > 0 ? std::to_string(colors.Stars) : "");
    GetText(Texts::EquipmentLevelValueText).SetText(std::move(caption));
    GetObject(Objects::SpecialImage).SetActive(row.GachaRarity == Define::GachaRarity::Special);
}

// Leaves picture, slot icon and caption alone, and takes the frame colour even where
// SetMythicOnBackground is on.
void EquipmentFrame::Tint(Define::EquipmentGrade grade) {
    const auto colors = EquipmentUIColors::Of(grade);
    GetImage(Images::EquipmentGradeBackgroundImage).SetColor(colors.Frame);
    GetImage(Images::EquipmentTypeBackgroundImage).SetColor(colors.Background);
    GetObject(Images::EquipmentEnforceBackgroundImage).SetActive(false);
}
