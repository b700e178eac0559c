/*
 * Draws one cell of the merge panel's list with the lock mark that the panel chose, and hands the
 * cell's item to the panel above it when tapped.
 */
#include "ui/inventory/equipment/UI_MergeEquipItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/inventory/equipment/UI_MergePopup.h"

REGISTER_COMPONENT(UI_MergeEquipItem);

void UI_MergeEquipItem::SetInfo(EquipmentPtr item, bool isLock) {
    Fill(std::move(item));
    // The panel decides both marks, whatever the item's own flags say.
    GetObject(Marks::SelectObject).SetActive(false);
    GetObject(Marks::LockObject).SetActive(isLock);
}

void UI_MergeEquipItem::OnClickEquipItemButton() {
    Confirm();
    if (auto* panel = GetNode().GetInParents<UI_MergePopup>())
        panel->SetMergeItem(Item());
}
