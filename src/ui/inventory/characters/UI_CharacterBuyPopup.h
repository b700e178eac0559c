#pragma once

#include "framework/ui/UI_Popup.h"

#include <memory>

class Character;

// Asks whether to unlock a character for its evolution items.
class UI_CharacterBuyPopup : public UI_Popup {
public:
    Event<> OnUnlocked;

    bool Init() override;
    void Setup(std::shared_ptr<Character> character);

private:
    NESTED_ENUM(Buttons, BackgroundButton, BuyCharacterWithPuzzleButton);
    NESTED_ENUM(Images, BuyCharacterImage, BuyCharacterWithPuzzleImage);
    NESTED_ENUM(Texts, BuyCharacterContentText, BuyCharacterWithPuzzleText, MaterialNameText, MaterialDescriptionText);

    void OnClickBuyCharacterWithEvultuonItemButton();

    std::shared_ptr<Character> _character;
};
