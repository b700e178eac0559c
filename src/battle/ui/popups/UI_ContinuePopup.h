#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"

// Offers a fallen player a revival for a bronze key or an advertisement, and counts down to the game over in real
// time. The count stands still while an advertisement or another popup covers it, and once a revival is chosen.
class UI_ContinuePopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    void OnStart() override;

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Texts, CountdownValueText, ContinueCostValueText, ADContinueCostValueText);
    NESTED_ENUM(Buttons, CloseButton, ContinueButton, ADContinueButton);
    NESTED_ENUM(Images, CountdownRingImage, HeroImage);

    void Refresh();
    Routine CoCountdown();
    // Not yet decided, and not waiting for an advertisement.
    bool IsOpenToChoice() const;
    // Decided: nothing more is chosen, and the popup closes.
    void End();
    void Close();
    void Revive();
    void OnClickContinueButton();
    void OnClickADContinueButton();
    Task<> OnAdWatched();
    void OnClickCloseButton();

    bool _hasEnded = false;
};
