#include "ui/inventory/characters/UI_CharacterBuyPopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "state/Character.h"
#include "ui/inventory/characters/CharacterGrowth.h"

REGISTER_COMPONENT(UI_CharacterBuyPopup);

bool UI_CharacterBuyPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindButton<Buttons>();
    BindImage<Images>();
    BindText<Texts>();
    BindEvent(Buttons::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    BindEvent(Buttons::BuyCharacterWithPuzzleButton, &UI_CharacterBuyPopup::OnClickBuyCharacterWithEvultuonItemButton);
    return true;
}

void UI_CharacterBuyPopup::Setup(std::shared_ptr<Character> character) {
    _character = std::move(character);
    const Data::CreatureData& row = _character->Data;
    GetImage(Images::BuyCharacterImage).SetSprite(row.IconLabel);
    GetText(Texts::BuyCharacterContentText)
        .SetText(fmt::format("캐릭터 {} 잠금 헤제 하시겠습니까?", Managers::GetText(row.DescriptionTextID)));

    const Data::MaterialData& material = Managers::Data().MaterialDic.At(row.EvolutionItem);
    GetImage(Images::BuyCharacterWithPuzzleImage).SetSprite(material.SpriteName);
    GetText(Texts::MaterialNameText).SetTextId(material.NameTextID);
    GetText(Texts::MaterialDescriptionText).SetTextId(material.DescriptionTextID);

    const bool canUnlock = CharacterGrowth::CanUnlock(*_character);
    Label& count = GetText(Texts::BuyCharacterWithPuzzleText);
    count.SetText(
        fmt::format("{} / {}", CharacterGrowth::EvolutionItemsHeld(*_character), CharacterGrowth::UNLOCK_PRICE));
    count.SetColor(canUnlock ? Colors::WHITE : Colors::RED);
    GetImage(Buttons::BuyCharacterWithPuzzleButton).SetSprite(canUnlock ? "Button_Gold" : "Button_Grey");
}

void UI_CharacterBuyPopup::OnClickBuyCharacterWithEvultuonItemButton() {
    if (!CharacterGrowth::Unlock(*_character))
        return;
    OnUnlocked.Raise();
    Managers::UI().EndPopupUI(*this);
}
