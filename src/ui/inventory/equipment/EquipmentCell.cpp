/*
 * Draws one item with its marks and hands taps on it to the derived class. Fill comes first:
 * before it a tap only makes its sound, and Confirm would dereference an empty pointer.
 */
#include "ui/inventory/equipment/EquipmentCell.h"

#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"
#include "ui/inventory/equipment/EquipmentFrame.h"

bool EquipmentCell::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindObject<Marks>();
    ClickEvent(GetNode(), Press::Shrinks).Subscribe(this, [this] {
        Managers::Sound().PlayButtonClick();
        if (_item)
            OnClickEquipItemButton();
    });
    return true;
}

void EquipmentCell::Fill(EquipmentPtr item) {
    _item = std::move(item);
    // A cell that is filled again starts at full size, whatever scale its node was left with.
    GetNode().LocalScale = Vec2(1);
    Get<EquipmentFrame>(Objects::EquipmentFrame).Show(*_item);
    GetObject(Marks::EquipmentRedDotObject).SetActive(_item->IsUpgradable);
    GetObject(Marks::NewTextObject).SetActive(!_item->IsConfirmed);
    GetObject(Marks::EquippedObject).SetActive(_item->IsEquipped);
    GetObject(Marks::SelectObject).SetActive(_item->IsSelected);
    GetObject(Marks::LockObject).SetActive(_item->IsUnavailable);
    GetObject(Marks::GetEffectObject).SetActive(false);
}

void EquipmentCell::Confirm() {
    // The exchange sets the flag and yields its old value, so an item already confirmed causes no
    // second save or request.
    if (std::exchange(_item->IsConfirmed, true))
        return;
    GetObject(Marks::NewTextObject).SetActive(false);
    Managers::Game().SaveGame();
    // Or the mark would be back at the next sign-in.
    if (WebManager* web = WebIfSignedIn())
        web->EquipmentUpdateFromWebServerDB(_item);
}
