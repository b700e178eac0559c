#pragma once

#include "framework/ui/UI_Popup.h"

class Image;
class Label;
struct Offer;

// A window of daily top-ups for one currency.
class UI_ChargePopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

protected:
    NESTED_ENUM(Objects, ContentObject, BackgroundButton);

    virtual void Refresh() = 0;
    // The offer must outlive the popup. Without a price label the offer is paid by an advertisement.
    void BindOffer(Node& button, Label& amount, Label* price, const Offer& offer);
    // Greys the button of an offer that cannot be taken, and says how many uses are left today.
    void ShowOffer(Image& button, Label& remaining, std::string_view remainingName, const Offer& offer);
    // Follows the label's own text, "<popup>_<label>", with the uses that are left today.
    void ShowUsesLeft(Label& label, std::string_view labelName, const Offer& offer);
};

// Stamina for diamonds or for an advertisement, and the time to the next free point.
class UI_StaminaChargePopup : public UI_ChargePopup {
public:
    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Buttons, BuyDiaButton, BuyADButton);
    NESTED_ENUM(Texts, DiaAmountText, ADAmountText, PriceText, DiaRemainingValueText, ADRemainingValueText,
                ChargeInfoValueText);

    void Refresh() override;
    Routine CoTimeCheck();
};

// Diamonds for an advertisement.
class UI_DiaChargePopup : public UI_ChargePopup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Buttons, BuyADButton);
    NESTED_ENUM(Texts, ADAmountText, ADRemainingValueText, UI_DiaChargePopupTitleText);

    void Refresh() override;
};
