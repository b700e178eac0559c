/*
 * Fills a cell with an owned item, and lets the place where the cell sits, remembered by SetInfo,
 * decide its marks and which details a tap opens: the gacha popup for results, the lobby's panel
 * elsewhere.
 */
#include "ui/inventory/equipment/UI_EquipItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "ui/inventory/equipment/UI_EquipmentInfoPopup.h"
#include "ui/inventory/shop/UI_GachaEquipmentInfoPopup.h"

REGISTER_COMPONENT(UI_EquipItem);

using ParentType = Define::UI_ItemParentType;

void UI_EquipItem::SetInfo(EquipmentPtr item, ParentType parentType) {
    _parentType = parentType;
    Fill(std::move(item));
    // The marks are set after Fill, so that the choice made for this place is the one that stays.
    if (parentType == ParentType::CharacterEquipmentGroup)
        GetObject(Marks::EquippedObject).SetActive(false);
    GetObject(Marks::GetEffectObject).SetActive(parentType == ParentType::GachaResultPopup);
}

void UI_EquipItem::OnClickEquipItemButton() {
    if (_parentType == ParentType::GachaResultPopup) {
        if (auto* details = Managers::UI().ShowPopupUI<UI_GachaEquipmentInfoPopup>())
            details->SetInfo(*Item());
        return;
    }
    Confirm();
    UI_EquipmentInfoPopup::Open(Item());
}
