#pragma once

#include "data/Define.h"
#include "framework/ui/UI_Popup.h"

// The odds of one chest: the sum of each grade, and under it the rate of each item.
class UI_GachaListPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    void SetInfo(Define::GachaType gachaType);

private:
    NESTED_ENUM(Objects, ContentObject, BackgroundButton);

    void ShowGrade(Define::GachaType gachaType, Define::EquipmentGrade grade);
};
