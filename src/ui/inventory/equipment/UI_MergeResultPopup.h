#pragma once

#include "framework/ui/UI_Popup.h"
#include "ui/inventory/equipment/MergeSlots.h"

#include <functional>

// The lobby's panel for one finished merge: the ingredients fly together, and the new item bursts out of them. It
// sounds as it opens, and a tap closes it at any time.
class UI_MergeResultPopup : public UI_Popup {
public:
    // Shows the lobby's panel, if there is one, and runs the action when it is closed.
    static bool Open(const MergeSlots& used, const EquipmentPtr& after, std::function<void()> closeAction);

    bool Init() override;
    void SetInfo(const MergeSlots& used, const Equipment& after, std::function<void()> closeAction);

private:
    NESTED_ENUM(Objects, ContentObject, BaseEquipment, FirstCostEquipment, SecondCostEquipment, ResultEquipment,
                MergeGains, GradeLight);
    NESTED_ENUM(Buttons, BackgroundButton);
    NESTED_ENUM(Texts, EquipmentNameValueText, EquipmentGradeValueText);

    void OnShow() override;
    void OnClickBackgroundButton();

    std::function<void()> _closeAction;
    bool _hasResult = false;
};
