/*
 * Checks what an item gives back when it is reset to level 1 or downgraded to a lower item. Smithy
 * changes the game's gold, materials and equipment itself and returns two parallel lists, sprite
 * names and counts, in which equal positions belong together. The expected sums follow from the
 * level rows below the item's level, since those are the ones already paid.
 */
#include "ui/inventory/equipment/Smithy.h"

#include "support/GameFixture.h"

using namespace Define;

// Level rows 1 to 3 cost 100, 200 and 300 gold and 1, 2 and 3 weapon scrolls.
class SmithyTest : public GameFixture {
protected:
    SmithyTest() {
        Tables().MaterialDic[ID_GOLD].SpriteName = "Gold_Icon";
        Tables().MaterialDic[ID_WEAPON_SCROLL].SpriteName = "Scroll";
        for (const char* code : {"N00301", "N00303", "N00304"}) {
            Tables().EquipDataDic[code].LevelupMaterialID = ID_WEAPON_SCROLL;
            // Naming the sprite after the code lets the lists of returns show which item was
            // given.
            Tables().EquipDataDic[code].SpriteName = code;
        }
    }

    // Adds the item to the game's equipment before raising its level, so that IsOwned holds for it
    // and the level is reached without paying.
    static EquipmentPtr Owned(const std::string& code, int level) {
        EquipmentPtr item = Game().AddEquipment(code);
        item->SetInfo(level);
        return item;
    }
};

TEST_F(SmithyTest, AResetListsBothRefundsGoldFirstEvenOneOfNothing) {
    // Taken beforehand, because the game may start with gold and scrolls of its own.
    const int gold = Game().Gold();
    const int scrolls = Game().ItemCount(ID_WEAPON_SCROLL);
    const EquipmentPtr item = Owned("N00301", 4);
    const Smithy::Returns returns = Smithy::Reset(item);
    EXPECT_EQ(item->Level, 1);
    EXPECT_EQ(returns.SpriteNames, (std::vector<std::string>{"Gold_Icon", "Scroll"}));
    // Level 4 was reached through rows 1 to 3: 100 + 200 + 300 gold and 1 + 2 + 3 scrolls.
    EXPECT_EQ(returns.Counts, (std::vector{600, 6}));
    EXPECT_EQ(Game().Gold(), gold + 600);
    EXPECT_EQ(Game().ItemCount(ID_WEAPON_SCROLL), scrolls + 6);

    // With no scrolls in any row, level 2 returns the 100 gold of row 1 and still lists the
    // scrolls, with a count of 0.
    for (auto& [level, row] : Tables().EquipLevelDataDic)
        row.UpgradeRequiredItems = 0;
    EXPECT_EQ(Smithy::Reset(Owned("N00301", 2)).Counts, (std::vector{100, 0}));
}

TEST_F(SmithyTest, ADowngradeListsWhatItGivesAndTheItemItBecomesLast) {
    Data::EquipmentData& row = Tables().EquipDataDic["N00304"];
    row.EquipmentGrade = EquipmentGrade::Legendary2;
    row.DowngradeEquipmentCode = "N00303";
    row.DowngradeMaterialCode = "N00301";
    row.DowngradeMaterialCount = 2;
    const EquipmentPtr item = Owned("N00304", 3);
    ASSERT_TRUE(Smithy::CanDowngrade(*item));

    const Smithy::Returns returns = Smithy::Downgrade(item);
    EXPECT_EQ(returns.SpriteNames, (std::vector<std::string>{"Gold_Icon", "Scroll", "N00301", "N00303"}));
    // Level 3 refunds rows 1 and 2, so 300 gold and 3 scrolls, followed by the two N00301 that the
    // row names and the one N00303 that replaces the item.
    EXPECT_EQ(returns.Counts, (std::vector{300, 3, 2, 1}));
    EXPECT_FALSE(Smithy::IsOwned(item));
    std::vector<std::string> owned;
    for (const EquipmentPtr& each : Game().OwnedEquipments)
        owned.push_back(each->key + "@" + std::to_string(each->Level));
    // The game may own other equipment, so only these are looked for; N00301@1 stands twice
    // because two separate items must be found.
    EXPECT_THAT(owned, testing::IsSupersetOf({"N00303@1", "N00301@1", "N00301@1"}));

    // A starred item whose row names no downgrade is offered one, which does nothing.
    const EquipmentPtr stuck = Owned("N00304", 2);
    row.DowngradeEquipmentCode = "nothing";
    EXPECT_TRUE(Smithy::HasDowngradeTab(*stuck));
    // Empty counts mean that the level refund is withheld too, which is why the item must keep its
    // level 2.
    EXPECT_TRUE(Smithy::Downgrade(stuck).Counts.empty());
    EXPECT_TRUE(Smithy::IsOwned(stuck));
    EXPECT_EQ(stuck->Level, 2);
}
