#pragma once

#include "framework/ui/UI_Popup.h"

struct Offer;

// A window of daily top-ups for one currency.
class UI_ChargePopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

protected:
    NESTED_ENUM(Objects, ContentObject, BackgroundButton);

    virtual void Refresh() = 0;
    // The offer must outlive the popup.
    void BindOffer(std::string_view button, const Offer& offer);
    // Greys the button of an offer that cannot be taken.
    void ShowOffer(std::string_view button, std::string_view remainingLabel, const Offer& offer);
    // Follows the label's own text, "<popup>_<label>", with the uses that are left today.
    void ShowUsesLeft(std::string_view label, const Offer& offer);
};

// Stamina for diamonds or for an advertisement, and the time to the next free point.
class UI_StaminaChargePopup : public UI_ChargePopup {
public:
    bool Init() override;
    void OnShow() override;

private:
    void Refresh() override;
    Routine CoTimeCheck();
};

// Diamonds for an advertisement.
class UI_DiaChargePopup : public UI_ChargePopup {
public:
    bool Init() override;

private:
    void Refresh() override;
};
