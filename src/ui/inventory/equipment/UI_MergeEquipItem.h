#pragma once

#include "ui/inventory/equipment/EquipmentCell.h"

// One owned item in the merge panel's list. A tap offers it to the panel around it, locked or not.
class UI_MergeEquipItem : public EquipmentCell {
public:
    void SetInfo(EquipmentPtr item, bool isLock);

private:
    void OnClickEquipItemButton() override;
};
