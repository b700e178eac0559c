#pragma once

#include "data/Define.h"
#include "framework/ui/UI_Popup.h"

// The odds of one chest: the sum of each grade, and under it the rate of each item. The shop keeps one, and hides it
// when it is put away.
class UI_GachaListPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    // Fills the list for the chest and shows it.
    void SetInfo(Define::GachaType gachaType);

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, BackgroundButton);
    // Each of these in the order of the grades from Common to Epic.
    NESTED_ENUM(GradeItems, CommonGachaGradeRateItem, UncommonGachaGradeRateItem, RareGachaGradeRateItem,
                EpicGachaGradeRateItem);
    NESTED_ENUM(GradeLists, CommonGachaRateListObject, UncommonGachaRateListObject, RareGachaRateListObject,
                EpicGachaRateListObject);
    NESTED_ENUM(GradeRates, CommonGradeRateValueText, UncommonGradeRateValueText, RareGradeRateValueText,
                EpicGradeRateValueText);

    void Refresh();
    void OnClickBackgroundButton();

    Define::GachaType _gachaType = Define::GachaType::None;
};
