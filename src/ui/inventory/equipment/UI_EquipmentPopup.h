#pragma once

#include "framework/ui/UI_Popup.h"

// The lobby's equipment tab: the current character with what it wears, and under it the spare gear and the materials.
// Whoever changes any of those while it is shown calls Refresh.
class UI_EquipmentPopup : public UI_Popup {
public:
    // Redraws the lobby's tab, if there is one.
    static void RefreshTab();

    bool Init() override;
    void OnShow() override;

    // Fills and draws the hidden tab unseen. Making its cells and decoding its pictures takes several frames' time,
    // which is better spent while the lobby loads than at the first visit or in the middle of a scroll.
    void Rehearse();
    // Refresh, with the list back at its top.
    void SetInfo();
    void Refresh();

private:
    NESTED_ENUM(Objects, ContentObject, ListOptions, InventoryScrollView, EquipInventoryObject, EquipInventoryEmptyText,
                ItemInventoryObject, ItemInventoryEmptyText);
    // In the order of Define::EquipmentType.
    NESTED_ENUM(WornItems, WeaponWornItem, GlovesWornItem, RingWornItem, BeltWornItem, ArmorWornItem, BootsWornItem);
    NESTED_ENUM(Buttons, CharacterButton, MergeButton);
    NESTED_ENUM(Images, CharacterImage);
    NESTED_ENUM(Texts, AttackValueText, HealthValueText, EquipInventoryTlileText);

    void ShowSlots();
    void ShowCharacter();
    void SortEquipments();
    void SetItem();
    void OnListOptionsChanged();
    void OnClickMergeButton();
};
