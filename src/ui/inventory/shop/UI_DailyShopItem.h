#pragma once

#include "framework/ui/UI_Base.h"

namespace Data {
struct EquipmentData;
struct MaterialData;
} // namespace Data

// A cell for one of the day's offers, which can be bought once: a material for gold, or a piece of gear for diamonds.
class UI_DailyShopItem : public UI_Base {
public:
    bool Init() override;
    void SetInfo(const Data::MaterialData& material);
    void SetInfo(const Data::EquipmentData& equipment);
    void OnClicBuyItem();

private:
    NESTED_ENUM(Objects, ProductSoldOut, DailyShopItemButton);
    NESTED_ENUM(Texts, ProductTitleText, CostValueText);
    NESTED_ENUM(Images, CostImage, ProductItemImage);

    void Show(const std::string& nameId, const std::string& sprite, const char* currencySprite, int price);
    // The offer's mark in the game's state; null if the row is not on offer today.
    bool* SoldOutFlag() const;

    const Data::MaterialData* _materialData = nullptr;
    const Data::EquipmentData* _equipmentData = nullptr;
};
