#pragma once

#include "framework/ui/UI_Popup.h"
#include "state/Equipment.h"

// The items that one run of merges has made, in that order.
class UI_MergeAllResultPopup : public UI_Popup {
public:
    Event<> OnClosed;

    bool Init() override;
    void OnShow() override;
    void SetInfo(std::vector<EquipmentPtr> items);

private:
    NESTED_ENUM(Objects, ContentObject, MergeAlIScrollContentObject);
    NESTED_ENUM(Buttons, BackgroundButton);

    void Refresh();
    void OnClickBackgroundButton();

    std::vector<EquipmentPtr> _items;
};
