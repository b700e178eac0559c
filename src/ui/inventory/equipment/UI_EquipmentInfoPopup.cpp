/*
 * Shows one owned item with its next costs and passes each button on: wearing to the GameManager,
 * levels to Smithy, resets and merges to their own popups. Open hands over the item, SetInfo keeps
 * it, and Refresh draws everything from it, so Refresh needs an item to have been set. Actions
 * that end the visit go through Hide, which also redraws the tab beneath; a level-up keeps the
 * panel open and redraws both.
 */
#include "ui/inventory/equipment/UI_EquipmentInfoPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "ui/inventory/CostSlot.h"
#include "ui/inventory/equipment/EquipmentDetails.h"
#include "ui/inventory/equipment/Smithy.h"
#include "ui/inventory/equipment/UI_EquipmentPopup.h"
#include "ui/inventory/equipment/UI_EquipmentResetPopup.h"
#include "ui/inventory/equipment/UI_MergePopup.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

REGISTER_COMPONENT(UI_EquipmentInfoPopup);

void UI_EquipmentInfoPopup::Open(EquipmentPtr item) {
    if (const auto* lobby = UI_LobbyScene::Find(); lobby && lobby->EquipmentInfoPopupUI()) {
        // Filled before it is made active, so the panel does not appear with the previous item.
        lobby->EquipmentInfoPopupUI()->SetInfo(std::move(item));
        lobby->EquipmentInfoPopupUI()->GetNode().SetActive(true);
    }
}

bool UI_EquipmentInfoPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindEvent(Buttons::BackgroundButton, &UI_EquipmentInfoPopup::OnClickBackgroundButton, Press::Still);
    BindEvent(Buttons::EquipmentResetButton, &UI_EquipmentInfoPopup::OnClickEquipmentResetButton);
    BindEvent(Buttons::EquipButton, &UI_EquipmentInfoPopup::OnClickEquipButton);
    BindEvent(Buttons::UnquipButton, &UI_EquipmentInfoPopup::OnClickUnequipButton);
    BindEvent(Buttons::LevelupButton, &UI_EquipmentInfoPopup::OnClickLevelupButton);
    BindEvent(Buttons::MergeButton, &UI_EquipmentInfoPopup::OnClickMergeButton);
    return true;
}

void UI_EquipmentInfoPopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_EquipmentInfoPopup::SetInfo(EquipmentPtr item) {
    _equipment = std::move(item);
    Refresh();
}

void UI_EquipmentInfoPopup::Hide() {
    GetNode().SetActive(false);
    UI_EquipmentPopup::RefreshTab();
}

void UI_EquipmentInfoPopup::Refresh() {
    const Equipment& item = *_equipment;
    Get<EquipmentDetails>(Objects::EquipmentDetails).Show(item);
    GetObject(Buttons::EquipButton).SetActive(!item.IsEquipped);
    GetObject(Buttons::UnquipButton).SetActive(item.IsEquipped);
    GetObject(Buttons::EquipmentResetButton).SetActive(item.Level > 1);

    // At the highest level the costs of the last row stay in sight, and the button stays, doing nothing.
    const auto* cost = Smithy::LevelCost(item);
    // A level without a row leaves the cost slots as they were. Everything that does not depend on
    // the cost has to be drawn above this return.
    if (!cost)
        return;
    Get<CostSlot>(Objects::CostGoldObject).Show(Define::ID_GOLD, cost->UpgradeCost);
    Get<CostSlot>(Objects::CostMaterialObject).Show(item.EquipmentData->LevelupMaterialID, cost->UpgradeRequiredItems);
}

void UI_EquipmentInfoPopup::OnClickBackgroundButton() {
    Managers::Sound().PlayPopupClose();
    Hide();
}

void UI_EquipmentInfoPopup::OnClickEquipmentResetButton() {
    Managers::Sound().PlayButtonClick();
    UI_EquipmentResetPopup::Open(_equipment);
}

void UI_EquipmentInfoPopup::OnClickEquipButton() {
    Managers::Sound().Play(Define::Sound::Effect, "Equip_Equipment");
    // EquipItem gets the slot from the item's own row, so the item cannot be sent to a slot of
    // another type.
    Managers::Game().EquipItem(_equipment->EquipmentData->EquipmentType, _equipment);
    Hide();
}

void UI_EquipmentInfoPopup::OnClickUnequipButton() {
    Managers::Sound().PlayButtonClick();
    Managers::Game().UnEquipItem(_equipment);
    Hide();
}

void UI_EquipmentInfoPopup::OnClickLevelupButton() {
    using enum Smithy::LevelUpResult;
    Managers::Sound().PlayButtonClick();
    switch (Smithy::LevelUp(_equipment)) {
    // Nothing has changed, so this case skips the redraw. The other three go on to it; after a
    // shortage it merely draws the same state again.
    case NotPossible: return;
    case ShortOfGold: Managers::UI().ShowToast("재화가 부족합니다."); break;
    case ShortOfMaterial: Managers::UI().ShowToast("레벨업 재료가 부족합니다."); break;
    case Done:
        Managers::Sound().Play(Define::Sound::Effect, "Levelup_Equipment");
        Get<EquipmentDetails>(Objects::EquipmentDetails).Celebrate();
    }
    // The level, the costs and the reset button all depend on the new level: going from 1 to 2
    // makes the reset button appear. The tab is redrawn too, as its order and the character's
    // totals may have moved.
    Refresh();
    UI_EquipmentPopup::RefreshTab();
}

void UI_EquipmentInfoPopup::OnClickMergeButton() {
    Managers::Sound().PlayButtonClick();
    // These are the conditions that MergeSlots::Accepts also sets. A levelled item gets a message
    // asking for a reset first, while a worn one at level 1 gets no more than the click sound.
    if (_equipment->Level > 1) {
        Managers::UI().ShowToast("레벨을 초기화 후 합성해주세요.");
    } else if (!_equipment->IsEquipped) {
        UI_MergePopup::Open(_equipment);
        // Reuses the close handler, so leaving for the merge also plays the closing sound, hides
        // this panel and refreshes the tab.
        OnClickBackgroundButton();
    }
}
