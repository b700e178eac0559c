/*
 * Checks purchases against the shipped tables: a refused one must leave the player's currency
 * alone, and an accepted one must charge once and deliver once.
 */
#include "framework/ui/UIManager.h"
#include "support/GameFixture.h"
#include "ui/inventory/shop/Offer.h"
#include "ui/inventory/shop/UI_DailyShopItem.h"

using namespace Define;

class ShopTest : public GameFixture {
protected:
    ShopTest() : GameFixture(Content::ShippedTables) {}
};

TEST_F(ShopTest, AnOfferOfNoGoldTakesNoDiamonds) {
    // Without this row the gold offer works out at nothing to give, which is the case under test.
    Tables().OfflineRewardDataDic.Erase(0);
    Game().SetDia(300);
    Offer{.Goods = ID_GOLD, .Units = 3, .DiaPrice = 300}.Take(Game(), [] { ADD_FAILURE() << "It was taken."; });
    EXPECT_EQ(Game().Dia(), 300);
}

TEST_F(ShopTest, ADailyCellSellsItsOfferOnceAndForgetsItsLastOne) {
    auto& cell = *Managers::UI().MakeSubItem<UI_DailyShopItem>(Managers::UI().Root());
    const Node& soldOut = cell.GetNode().Require("ProductSoldOut");
    const int scrolls = Game().ItemCount(ID_RING_SCROLL);
    Game().DicDailyShopMaterialData[ID_RING_SCROLL] = {ID_RING_SCROLL};
    cell.SetInfo(Tables().MaterialDic.At(ID_RING_SCROLL));

    // One short of the price of 5000.
    Game().SetGold(4999);
    cell.OnClicBuyItem();
    EXPECT_FALSE(soldOut.IsActive());
    Game().SetGold(10000);
    cell.OnClicBuyItem();
    // The 5000 left would pay for another, so only the sold-out mark can stop this click.
    cell.OnClicBuyItem();
    EXPECT_TRUE(soldOut.IsActive());
    EXPECT_EQ(Game().Gold(), 5000);
    EXPECT_EQ(Game().ItemCount(ID_RING_SCROLL), scrolls + 1);

    const size_t owned = Game().OwnedEquipments.size();
    Game().DicDailyShopEquipmentData["N00101"] = {"N00101"};
    // The same cell is used again, so the mark left by the scroll's sale has to go.
    cell.SetInfo(Tables().EquipDataDic.At("N00101"));
    EXPECT_FALSE(soldOut.IsActive());
    Game().SetDia(50);
    cell.OnClicBuyItem();
    EXPECT_EQ(Game().Dia(), 0);
    EXPECT_EQ(Game().OwnedEquipments.size(), owned + 1);
}
