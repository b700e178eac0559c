/*
 * Checks the player's possessions: balances, materials, equipment and gacha draws. The tests
 * change the shared Game() state directly and compare it with numbers that start from a new game,
 * which has six pieces of equipment and 1000 dia. Expected values therefore move when the small
 * tables or that starting state change.
 */
#include "support/GameFixture.h"

using namespace Define;
using testing::ElementsAre;

namespace {

using InventoryTest = GameFixture;

TEST_F(InventoryTest, BalancesAndCountsStopAtTheLimit) {
    // Dia already starts at 1000, so adding INT32_MAX would overflow a plain int sum. The balance
    // must stop at the limit and not turn negative.
    for (int id : {ID_GOLD, ID_DIA, ID_STAMINA, ID_SILVER_KEY})
        Game().AddMaterialItem(id, INT32_MAX);
    // The other way of granting has to respect the same limit.
    Game().ExchangeMaterial(Tables().MaterialDic.At(ID_GOLD), 1);
    for (int count : {Game().Gold(), Game().Dia(), Game().Stamina(), Game().ItemCount(ID_SILVER_KEY)})
        EXPECT_EQ(count, INT32_MAX);
}

TEST_F(InventoryTest, MaterialsAreGrantedByTypeAndSpentToNothing) {
    int changes = 0;
    Game().OnResourcesChagned.Subscribe(nullptr, [&] { ++changes; });
    // Forty of each are granted, yet experience and season pass items stay at zero on this path,
    // and the change event fires once in all. Dia goes from 1000 to 1040, and forty random pieces
    // join the six of a new game.
    for (int id : {ID_DIA, ID_EXP, ID_SEASONPASS, ID_GOLD_KEY, ID_RANDOM_BOX, ID_RANDOM_BOX + 1})
        Game().ExchangeMaterial(Tables().MaterialDic.At(id), 40);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Game().Dia(), 1040);
    EXPECT_EQ(Game().UserTotalExp, 0);
    EXPECT_EQ(Game().ItemCount(ID_SEASONPASS), 0);
    EXPECT_EQ(Game().OwnedEquipments.size(), 46u);
    for (const EquipmentPtr& item : Game().OwnedEquipments)
        EXPECT_LE(item->EquipmentData->EquipmentGrade, EquipmentGrade::Uncommon);

    Game().RemovMaterialItem(ID_GOLD_KEY, 39);
    EXPECT_EQ(Game().ItemCount(ID_GOLD_KEY), 1);
    // Taking 5 when 1 is left removes the entry instead of storing a count of -4.
    Game().RemovMaterialItem(ID_GOLD_KEY, 5);
    EXPECT_FALSE(Game().ItemDictionary.Contains(ID_GOLD_KEY));
}

TEST_F(InventoryTest, RandomGrantsGiveRealItemsAndNoCurrency) {
    // Emptied first, so that items of a new game do not enter the total.
    Game().ItemDictionary.clear();
    Game().GenerateRandomMaterials();
    int total = 0;
    // Lower ids add nothing, so any part of the grant that went to them would leave the total
    // short of 150.
    for (const auto& [id, count] : Game().ItemDictionary)
        total += id >= ID_BRONZE_KEY ? count : 0;
    EXPECT_EQ(total, 150);

    for (int i = 0; i < 500; ++i)
        Game().GenerateRandomEquipment();
    EXPECT_GT(Game().OwnedEquipments.size(), 6u);
    for (const EquipmentPtr& item : Game().OwnedEquipments)
        EXPECT_TRUE(item->EquipmentData) << item->key;
}

TEST_F(InventoryTest, AnItemsLevelGivesBonusesAndIsRefunded) {
    Equipment& weapon = *Game().Equipped(EquipmentType::Weapon);
    weapon.SetInfo(4);
    // The first term is the weapon's own bonus at level 4, the second that of the five other
    // pieces at 10 attack and 50 hp each.
    EXPECT_EQ(Game().GetEquipmentBonus().Attack, 19 + 5 * 10);
    EXPECT_EQ(Game().GetEquipmentBonus().Hp, 65 + 5 * 50);
    // Going back from level 4 returns what three levels cost together, 600 gold and 6 items, and
    // puts the attack bonus back to 10.
    const auto refund = weapon.ResetToLevel1AndRefund();
    EXPECT_THAT((std::array{refund.Gold, refund.Items, weapon.Level, weapon.AttackBonus}), ElementsAre(600, 6, 1, 10));

    // Levels outside the range are pulled to its ends, 1 and 30, and a level-up at 30 does
    // nothing.
    weapon.SetInfo(-5);
    EXPECT_EQ(weapon.Level, 1);
    weapon.SetInfo(99);
    weapon.LevelUp();
    EXPECT_EQ(weapon.Level, 30);
    // The small table has no costs for these levels, so none can be given back.
    EXPECT_EQ(weapon.ResetToLevel1AndRefund().Gold, 0);
    EXPECT_EQ(weapon.Level, 30);
}

TEST_F(InventoryTest, ASlotHoldsOneItem) {
    const EquipmentPtr oldRing = Game().Equipped(EquipmentType::Ring);
    const EquipmentPtr twin = Game().AddEquipment(RING_DEFAULT_ID);
    // The twin has the same key but is not worn. Taking it off must not empty the slot that the
    // old ring holds.
    Game().UnEquipItem(twin);
    EXPECT_TRUE(oldRing->IsEquipped);

    Game().EquipItem(EquipmentType::Ring, twin);
    EXPECT_EQ(Game().Equipped(EquipmentType::Ring), twin);
    EXPECT_TRUE(twin->IsEquipped && twin->IsConfirmed && !oldRing->IsEquipped);
    Game().UnEquipItem(twin);
    EXPECT_EQ(Game().Equipped(EquipmentType::Ring), nullptr);
}

TEST_F(InventoryTest, AMergeUsesItsInputsOnceAndKeepsTheSlot) {
    const EquipmentPtr worn = Game().Equipped(EquipmentType::Weapon);
    const EquipmentPtr second = Game().AddEquipment(WEAPON_DEFAULT_ID);
    const EquipmentPtr third = Game().AddEquipment(WEAPON_DEFAULT_ID);
    const EquipmentPtr best = Game().AddEquipment("N00304");
    // One piece given twice must not count as two inputs. Both refused merges consume nothing, so
    // the six starting pieces and the three added ones are all there.
    EXPECT_EQ(Game().MergeEquipment(worn, second, second).Result(), nullptr);
    EXPECT_EQ(Game().MergeEquipment(best, second).Result(), nullptr);
    EXPECT_EQ(Game().OwnedEquipments.size(), 9u);

    const EquipmentPtr merged = Game().MergeEquipment(worn, second, third).Result();
    EXPECT_EQ(merged->key, "N00302");
    // The worn weapon was an input, so the result takes over its slot.
    EXPECT_EQ(Game().Equipped(EquipmentType::Weapon), merged);
    // The second piece was used up by the merge, though this pointer still keeps it alive. Nine
    // pieces less three inputs plus one result make seven.
    EXPECT_EQ(Game().MergeEquipment(merged, second).Result(), nullptr);
    EXPECT_EQ(Game().OwnedEquipments.size(), 7u);
    EXPECT_EQ(Game().DicMission.At(MissionTarget::EquipmentMerge).Progress, 1);
    EXPECT_EQ(Game().DicMission.At(MissionTarget::Weekly_EquipmentMerge).Progress, 0);
}

TEST_F(InventoryTest, SortingIsAscendingAndStable) {
    // Keeps a single piece, so that the expected orders can list the whole inventory.
    Game().OwnedEquipments.resize(1);
    const EquipmentPtr worn = Game().OwnedEquipments[0];
    const EquipmentPtr rare = Game().AddEquipment("N00303");
    const EquipmentPtr levelled = Game().AddEquipmentLocalOnly(WEAPON_DEFAULT_ID, "", 5);
    const EquipmentPtr boots = Game().AddEquipment(BOOTS_DEFAULT_ID);
    const EquipmentPtr first = Game().AddEquipment(WEAPON_DEFAULT_ID);
    const EquipmentPtr second = Game().AddEquipment(WEAPON_DEFAULT_ID);

    Game().SortEquipment(EquipmentSortType::Grade);
    // The two plain weapons are alike, so they must stay in the order they were added. Higher
    // grades come last, and within a grade the worn piece follows even the one at level 5.
    EXPECT_THAT(Game().OwnedEquipments, ElementsAre(first, second, boots, levelled, worn, rare));
    Game().SortEquipment(EquipmentSortType::Level);
    // Now the piece at level 5 comes last, and among the others the worn one still follows the
    // rare one.
    EXPECT_THAT(Game().OwnedEquipments, ElementsAre(first, second, boots, rare, worn, levelled));
}

TEST_F(InventoryTest, EachGachaKeepsItsOdds) {
    constexpr int DRAWS = 100000;
    const std::pair<GachaType, std::array<double, 4>> cases[] = {
        {GachaType::CommonGacha, {0.62, 0.18, 0.15, 0.05}},
        {GachaType::AdvancedGacha, {0.55, 0.2, 0.15, 0.1}},
        {GachaType::PickupGacha, {0.55, 0.2, 0.15, 0.1}},
    };
    for (const auto& [type, odds] : cases) {
        OrderedMap<std::string, int> counts;
        for (const EquipmentPtr& item : Game().DoGacha(type, DRAWS))
            ++counts[item->key];
        // The six items of a grade share its odds. Each must be within four standard deviations.
        for (const auto& [code, row] : Tables().EquipDataDic) {
            // For the first grade of the common gacha this is 100000 * 0.62 / 6, about 10333, with
            // a tolerance of about 407. Grades count from 1 and the odds from 0.
            const double expected = DRAWS * odds.at(static_cast<size_t>(row.EquipmentGrade) - 1) / 6;
            // Looking up an item that was never drawn gives 0, so it fails the check instead of
            // being passed over.
            EXPECT_NEAR(counts[code], expected, 4 * std::sqrt(expected)) << EnumName(type) << ' ' << code;
        }
        Game().OwnedEquipments.clear();
    }
    EXPECT_EQ(Game().CommonGachaOpenCount, DRAWS);
    // The pickup gacha drew just as many, and none of them may count as advanced.
    EXPECT_EQ(Game().AdvancedGachaOpenCount, DRAWS);
}

TEST_F(InventoryTest, ADrawThatFindsNoItemStillCounts) {
    // The only row names an item that no table knows, so each of the ten draws comes up empty but
    // is counted as opened.
    Tables().GachaTableDataDic.At(GachaType::CommonGacha).GachaRateTable = {{"Unknown", 1, EquipmentGrade::Common}};
    EXPECT_TRUE(Game().DoGacha(GachaType::CommonGacha, 10).empty());
    EXPECT_EQ(Game().CommonGachaOpenCount, 10);
}

} // namespace
