#pragma once

#include "framework/ui/UI_Popup.h"
#include "ui/inventory/equipment/Smithy.h"

// The lobby's panel that takes an item back to level 1 for all that its levels cost. An item with stars has a second
// tab, which also takes the stars off and gives back what they were made of.
class UI_EquipmentResetPopup : public UI_Popup {
public:
    // Shows the lobby's panel, if there is one, on its first tab.
    static void Open(EquipmentPtr item);

    bool Init() override;
    void OnShow() override;
    void SetInfo(EquipmentPtr item);

private:
    NESTED_ENUM(Objects, ContentObject, ToggleGroupObject, TargetEquipment, ResultEquipment, DowngradEnchantStone,
                ResetInfoGroupObject, DowngradeGroupObject);
    NESTED_ENUM(Buttons, BackgroundButton, EquipmentResetButton, EquipmentDowngradeButton);
    NESTED_ENUM(Texts, ResultGoldCountValueText, ResultMaterialCountValueText);
    NESTED_ENUM(Images, ResultMaterialImage);
    NESTED_ENUM(Toggles, ResetTapToggle, DowngradeTapToggle);

    void ShowTab(bool isDowngrade);
    void Finish(const Smithy::Returns& returns);
    void OnClickBackgroundButton();

    EquipmentPtr _equipment;
};
