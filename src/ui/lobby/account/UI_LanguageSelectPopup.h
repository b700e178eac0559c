#pragma once

#include "framework/ui/UI_Popup.h"

// The ten languages. A choice takes effect at once and lasts until the game quits.
class UI_LanguageSelectPopup : public UI_Popup {
public:
    Event<> OnLanguageChosen;

    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, ConfirmButton, BackgroundButton);
    // In the order of Define::ELanguage.
    NESTED_ENUM(Toggles, KoreanToggle, EnglishToggle, JapaneseToggle, SimplifiedToggle, TraditionalToggle, FranceToggle,
                SpanishToggle, VietnameseToggle, IndonesianToggle, ThaiToggle);
};
