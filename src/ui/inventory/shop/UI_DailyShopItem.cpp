/*
 * Shows one daily offer and sells it once. SetInfo picks a material or an equipment row, and that
 * choice decides the currency, the price and the dictionary that is searched for the sold-out
 * mark. A purchase sets the mark in the game state itself, so a cell filled later from the same
 * row shows it as sold.
 */
#include "ui/inventory/shop/UI_DailyShopItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

REGISTER_COMPONENT(UI_DailyShopItem);

namespace {

// Both prices serve the label as well as the charge, so what is shown is what is paid.
constexpr int MATERIAL_GOLD = 5000;
constexpr int EQUIPMENT_DIA = 50;

} // namespace

bool UI_DailyShopItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Objects::DailyShopItemButton, &UI_DailyShopItem::OnClicBuyItem);
    return true;
}

// Keeps the row's address and clears the other pointer, so at most one of the two is set. The row
// must outlive the cell.
void UI_DailyShopItem::SetInfo(const Data::MaterialData& material) {
    _materialData = &material;
    _equipmentData = nullptr;
    Show(material.NameTextID, material.SpriteName, Define::GOLD_SPRITE_NAME, MATERIAL_GOLD);
}

void UI_DailyShopItem::SetInfo(const Data::EquipmentData& equipment) {
    _materialData = nullptr;
    _equipmentData = &equipment;
    Show(equipment.NameTextID, equipment.SpriteName, Define::DIA_SPRITE_NAME, EQUIPMENT_DIA);
}

void UI_DailyShopItem::Show(const std::string& nameId, const std::string& sprite, const char* currencySprite,
                            int price) {
    // A row that is not among today's offers looks sold out as well.
    const bool* isSoldOut = SoldOutFlag();
    GetObject(Objects::ProductSoldOut).SetActive(!isSoldOut || *isSoldOut);
    GetText(Texts::ProductTitleText).SetTextId(nameId);
    GetImage(Images::ProductItemImage).SetSprite(sprite);
    GetText(Texts::CostValueText).SetText(std::to_string(price));
    GetImage(Images::CostImage).SetSprite(currencySprite);
}

// Searches anew on each call instead of keeping a pointer into the dictionary. Before any SetInfo
// both rows are null, and so is the result.
bool* UI_DailyShopItem::SoldOutFlag() const {
    const auto flagOf = [](auto* offer) { return offer ? &offer->IsSoldOut : nullptr; };
    if (_materialData)
        return flagOf(Managers::Game().DicDailyShopMaterialData.Find(_materialData->DataId));
    return _equipmentData ? flagOf(Managers::Game().DicDailyShopEquipmentData.Find(_equipmentData->DataId)) : nullptr;
}

void UI_DailyShopItem::OnClicBuyItem() {
    Managers::Sound().PlayButtonClick();
    GameManager& game = Managers::Game();
    bool* isSoldOut = SoldOutFlag();
    // The null test has to come first: it also stops a cell without a row, which would otherwise
    // be read further down. Exactly 5000 gold is enough for a material, 4999 is not.
    if (!isSoldOut || *isSoldOut || (_materialData ? game.Gold() < MATERIAL_GOLD : game.Dia() < EQUIPMENT_DIA))
        return;

    *isSoldOut = true;
    if (_materialData) {
        game.AddGold(-MATERIAL_GOLD);
        game.AddMaterialItem(_materialData->DataId, 1);
    } else {
        game.AddDia(-EQUIPMENT_DIA);
        game.AddEquipment(_equipmentData->DataId);
    }
    // Mark, payment and goods are all in place by now, so a single save holds them together.
    game.SaveGame();
    GetObject(Objects::ProductSoldOut).SetActive(true);
    UI_LobbyScene::ShowRewards({_materialData ? _materialData->SpriteName : _equipmentData->SpriteName}, {1});
}
