#pragma once

#include "framework/ui/UI_Base.h"
#include "state/Equipment.h"

// What the cells of equipment lists have in common: the item's frame, its marks, and a tap.
class EquipmentCell : public UI_Base {
public:
    bool Init() override;
    const EquipmentPtr& Item() const { return _item; }

protected:
    NESTED_ENUM(Marks, EquipmentRedDotObject, NewTextObject, EquippedObject, SelectObject, LockObject, GetEffectObject);

    // Sets every mark from the item, so that a reused cell shows nothing of its last one. The item must have its row.
    void Fill(EquipmentPtr item);
    // The player has seen the item, so it is no longer new.
    void Confirm();
    virtual void OnClickEquipItemButton() = 0;

private:
    NESTED_ENUM(Objects, EquipmentFrame);

    EquipmentPtr _item;
};
