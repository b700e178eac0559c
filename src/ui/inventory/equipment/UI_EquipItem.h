#pragma once

#include "ui/inventory/equipment/EquipmentCell.h"

// One owned item in a slot, the inventory or a list of results. A tap opens its details.
class UI_EquipItem : public EquipmentCell {
public:
    void SetInfo(EquipmentPtr item, Define::UI_ItemParentType parentType);

private:
    void OnClickEquipItemButton() override;

    Define::UI_ItemParentType _parentType{};
};
