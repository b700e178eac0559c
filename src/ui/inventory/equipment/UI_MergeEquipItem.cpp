#include "ui/inventory/equipment/UI_MergeEquipItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/inventory/equipment/UI_MergePopup.h"

REGISTER_COMPONENT(UI_MergeEquipItem);

void UI_MergeEquipItem::SetInfo(EquipmentPtr item, bool isLock) {
    Fill(std::move(item));
    GetObject(Marks::SelectObject).SetActive(false);
    // A worn item is dimmed already, and says why.
    GetObject(Marks::LockObject).SetActive(isLock && !Item()->IsEquipped);
}

void UI_MergeEquipItem::OnClickEquipItemButton() {
    Confirm();
    if (auto* panel = GetNode().GetInParents<UI_MergePopup>())
        panel->SetMergeItem(Item());
}
