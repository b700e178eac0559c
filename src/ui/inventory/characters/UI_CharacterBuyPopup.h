#pragma once

#include "framework/ui/UI_Popup.h"

#include <memory>

class Character;

// Asks whether to unlock a character for its evolution items. The lobby keeps one, hidden: each tap on a roster cell
// fills it for that character, and the roster's unlock button shows it.
class UI_CharacterBuyPopup : public UI_Popup {
public:
    // Its own order on the popup canvas, above the roster page, set at each fill.
    static constexpr int SORT_ORDER = 103;

    bool Init() override;
    void Setup(std::shared_ptr<Character> character);
    void SetSortOrder(int order) { SetPopupOrder(order); }

private:
    NESTED_ENUM(Buttons, BackgroundButton, BuyCharacterWithPuzzleButton);
    NESTED_ENUM(Images, BuyCharacterImage, BuyCharacterWithPuzzleImage);
    NESTED_ENUM(Texts, BuyCharacterContentText, BuyCharacterWithPuzzleText);

    void Refresh();
    void OnClickBackgroundButton();
    void OnClickBuyCharacterWithEvultuonItemButton();

    std::shared_ptr<Character> character;
    // As held when it was last filled. The unlock goes by this, so a change since then needs another fill.
    int InventoryEvolutonItemCount = 0;
};
