#pragma once

#include "framework/ui/UI_Popup.h"

// Offers five hours of the offline reward at once, for stamina or for an advertisement. It closes when it has paid.
class UI_FastRewardPopup : public UI_Popup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Objects, BackgroundButton, ItemContainer);
    NESTED_ENUM(Buttons, ADFreeButton, ClaimButton);
    NESTED_ENUM(Texts, ClaimCostValueText, EemainingCountValueText, ADCountValueText);

    void OnClickClaimButton();
    void OnClickADFreeButton();
};
