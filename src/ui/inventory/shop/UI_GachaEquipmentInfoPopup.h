#pragma once

#include "framework/ui/UI_Popup.h"

class Equipment;

// The details of an item that has just been drawn, to read only.
class UI_GachaEquipmentInfoPopup : public UI_Popup {
public:
    bool Init() override;
    void SetInfo(const Equipment& equipment);

private:
    NESTED_ENUM(Objects, ContentObject, BackgroundButton, EquipmentDetails);
};
