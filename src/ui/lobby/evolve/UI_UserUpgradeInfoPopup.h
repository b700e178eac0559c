#pragma once

#include "framework/ui/UI_Base.h"
#include "ui/lobby/evolve/UpgradeStep.h"

// The details of one step of either ladder, and its buy button. It is part of the evolve tab, and never on the popup
// stack.
class UI_UserUpgradeInfoPopup : public UI_Base {
public:
    bool Init() override;
    // Shows the window.
    void SetInfo(UpgradeStep step);

    // Raised after the window has closed on a purchase, or on a press for gold that did not suffice.
    Event<> OnBought;

private:
    NESTED_ENUM(Objects, UpgradeInfoContentObject);
    NESTED_ENUM(Buttons, UpgradeInfoCloseButton, IsUpgradeButton);
    NESTED_ENUM(Texts, InfoTitleText, UserUpgradeTagetLevelText, EffectText, NoteText, UserUpgradeGoldText);
    NESTED_ENUM(Images, InfoImage, PriceImage);

    void ShowPrice();
    void Close();
    void OnclickUserUpgradeButton();

    UpgradeStep _step;
    bool _isBuyBound = false;
};
