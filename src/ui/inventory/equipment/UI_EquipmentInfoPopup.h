#pragma once

#include "framework/ui/UI_Popup.h"
#include "state/Equipment.h"

// The lobby's panel for one owned item, from which it is worn, taken off, levelled, reset or sent to be merged.
class UI_EquipmentInfoPopup : public UI_Popup {
public:
    // Shows the lobby's panel, if there is one. The item must have its row.
    static void Open(EquipmentPtr item);

    bool Init() override;
    void OnShow() override;

    void SetInfo(EquipmentPtr item);
    // Hides the panel and redraws the tab beneath.
    void Hide();

private:
    NESTED_ENUM(Objects, ContentObject, EquipmentDetails, LevelupCostGroupObject, CostGoldObject, CostMaterialObject);
    NESTED_ENUM(Buttons, BackgroundButton, EquipmentResetButton, EquipButton, UnquipButton, LevelupButton, MergeButton);

    void Refresh();
    void OnClickBackgroundButton();
    void OnClickEquipmentResetButton();
    void OnClickEquipButton();
    void OnClickUnequipButton();
    void OnClickLevelupButton();
    void OnClickMergeButton();

    EquipmentPtr _equipment;
};
