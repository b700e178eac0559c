/*
 * Fills a confirmation popup for one character and carries out the unlock when the button is
 * clicked. Setup stores the character and draws the price against the items held, and the click
 * handler then works from that stored state. Setup must therefore run before the button can do
 * anything. The rule and the payment lie in CharacterGrowth, and the popup refreshes the roster
 * and hides itself once the unlock has gone through.
 */
#include "ui/inventory/characters/UI_CharacterBuyPopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_ButtonAnimation.h"
#include "state/Character.h"
#include "ui/inventory/characters/CharacterGrowth.h"
#include "ui/inventory/characters/UI_CharacterSelectPopup.h"

REGISTER_COMPONENT(UI_CharacterBuyPopup);

bool UI_CharacterBuyPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindButton<Buttons>();
    BindImage<Images>();
    BindText<Texts>();
    BindEvent(Buttons::BackgroundButton, &UI_CharacterBuyPopup::OnClickBackgroundButton, Press::Still);
    // The button answers a press with its animation only once enough items are held; the unlock tests the count again.
    BindEvent(Buttons::BuyCharacterWithPuzzleButton, &UI_CharacterBuyPopup::OnClickBuyCharacterWithEvultuonItemButton,
              Press::Still);
    return true;
}

void UI_CharacterBuyPopup::Setup(std::shared_ptr<Character> character) {
    this->character = std::move(character);
    Refresh();
}

void UI_CharacterBuyPopup::Refresh() {
    if (!character)
        return;
    const Data::CreatureData& row = character->Data;
    GetImage(Images::BuyCharacterImage).SetSprite(row.IconLabel);
    GetText(Texts::BuyCharacterContentText)
        .SetText(fmt::format("캐릭터 {} 잠금 헤제 하시겠습니까?", Managers::GetText(row.DescriptionTextID)));

    const Data::MaterialData& material = Managers::Data().MaterialDic.At(row.EvolutionItem);
    GetImage(Images::BuyCharacterWithPuzzleImage).SetSprite(material.SpriteName);

    // Kept for the click handler, so the button obeys the count that the player sees. With a price
    // of 80, a count of 80 is enough, while 79 shows red on a grey button.
    InventoryEvolutonItemCount = CharacterGrowth::EvolutionItemsHeld(*character);
    const bool canUnlock = InventoryEvolutonItemCount >= CharacterGrowth::UNLOCK_PRICE;
    Label& count = GetText(Texts::BuyCharacterWithPuzzleText);
    count.SetText(fmt::format("{} / {}", InventoryEvolutonItemCount, CharacterGrowth::UNLOCK_PRICE));
    count.SetColor(canUnlock ? Colors::WHITE : Colors::RED);
    GetImage(Buttons::BuyCharacterWithPuzzleButton).SetSprite(canUnlock ? "Button_Gold" : "Button_Grey");
    // A repeated fill finds the animation already there and adds no second one.
    if (canUnlock)
        GetObject(Buttons::BuyCharacterWithPuzzleButton).GetOrAdd<UI_ButtonAnimation>();
}

void UI_CharacterBuyPopup::OnClickBackgroundButton() {
    // Hidden, not destroyed, so the same popup can be filled again.
    GetNode().SetActive(false);
}

void UI_CharacterBuyPopup::OnClickBuyCharacterWithEvultuonItemButton() {
    if (!character || InventoryEvolutonItemCount < CharacterGrowth::UNLOCK_PRICE)
        return;
    // Tests the live count and that the character is still locked. If 85 items at the fill have
    // dropped to 70, the first check passes but this one refuses, and the popup stays open with
    // nothing spent.
    if (!CharacterGrowth::Unlock(*character))
        return;
    // The roster on show is the one opened over the equipment tab, not the lobby's hidden copy.
    if (auto* screen = World::Current().FindComponent<UI_CharacterSelectPopup>())
        screen->SetInfo();
    GetNode().SetActive(false);
}
