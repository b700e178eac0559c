/*
 * Checks which items a merge takes, how a batch of merges is planned from a list, and which items
 * are marked as locked. The fixture writes recipes into the tables, and the tests then pass items
 * built on the spot to Offer, which answers whether it took them. Order matters in these calls:
 * the first item taken becomes the base, and its recipe decides what the cost slots ask for, the
 * first column before the second.
 */
#include "ui/inventory/equipment/MergeSlots.h"

#include "support/GameFixture.h"

using Define::MergeEquipmentType;

class MergeSlotsTest : public GameFixture {
protected:
    // Common swords take two of their own. A rare sword takes its own twin and then any epic weapon, and an epic one
    // any other epic weapon.
    MergeSlotsTest() {
        // Each recipe has two columns, a match type with its token: ItemCode compares the item's
        // code, Grade its grade, and None asks for nothing.
        SetRecipe("N00301", MergeEquipmentType::ItemCode, "N00301", MergeEquipmentType::ItemCode, "N00301");
        SetRecipe("N00303", MergeEquipmentType::ItemCode, "N00303", MergeEquipmentType::Grade, "Epic");
        SetRecipe("N00304", MergeEquipmentType::Grade, "Epic", MergeEquipmentType::None, "None");
    }

    static void SetRecipe(const std::string& code, MergeEquipmentType match1, std::string token1,
                          MergeEquipmentType match2, std::string token2) {
        Data::EquipmentData& row = Tables().EquipDataDic[code];
        std::tie(row.MergeEquipmentType1, row.MergeEquipment1) = std::pair(match1, token1);
        std::tie(row.MergeEquipmentType2, row.MergeEquipment2) = std::pair(match2, token2);
    }

    // The defaults, level 1 and not worn, describe an item that can be merged; the tests change
    // one of them at a time to see it refused.
    static EquipmentPtr Item(const std::string& code, int level = 1, bool isWorn = false) {
        auto item = std::make_shared<Equipment>(code);
        item->SetInfo(level);
        item->IsEquipped = isWorn;
        return item;
    }
};

TEST_F(MergeSlotsTest, EachSlotTakesOnlyWhatItsColumnAsksFor) {
    MergeSlots slots;
    // The three refusals leave the set empty, so the plain N00303 that follows still becomes the
    // base.
    EXPECT_FALSE(slots.Offer(Item("N00303", 2)));
    EXPECT_FALSE(slots.Offer(Item("N00303", 1, true)));
    EXPECT_FALSE(slots.Offer(Item("unknown")));
    ASSERT_TRUE(slots.Offer(Item("N00303")));

    // The base has the code that the first column asks for, yet the same object cannot also be its
    // own cost.
    EXPECT_FALSE(slots.Offer(slots.Base));
    EXPECT_FALSE(slots.Offer(Item("N00304")));
    ASSERT_TRUE(slots.Offer(Item("N00303")));
    EXPECT_FALSE(slots.IsComplete());

    // With the first cost filled, the second column asks for an epic of the same part, so a
    // further rare twin no longer fits.
    EXPECT_FALSE(slots.Offer(Item("N00303")));
    EXPECT_FALSE(slots.Offer(Item("N10104"))) << "epic, but gloves";
    ASSERT_TRUE(slots.Offer(Item("N00304")));
    EXPECT_TRUE(slots.IsComplete());
    EXPECT_FALSE(slots.Offer(Item("N00304")));
}

TEST_F(MergeSlotsTest, AnItemWithoutARecipeIsNeverComplete) {
    // The base is set directly, past Offer. Its row gets no recipe from the fixture, and a base
    // that asks for no cost must not count as a finished merge.
    MergeSlots slots{.Base = Item("N00302")};
    EXPECT_FALSE(slots.Offer(Item("N00302")));
    EXPECT_FALSE(slots.IsComplete());
}

TEST_F(MergeSlotsTest, APlanUsesEachItemOnceAndLeavesWornAndLevelledOnes) {
    // Index 0 is worn and index 2 levelled, so the swords pair up as 1 with 3 and 4, and number 5
    // is left without partners. Of the epics, 6 takes 7 and 8 remains; a recipe with one cost
    // leaves the second entry null.
    const std::vector items{Item("N00301", 1, true), Item("N00301"), Item("N00301", 2), Item("N00301"), Item("N00301"),
                            Item("N00301"),          Item("N00304"), Item("N00304"),    Item("N00304")};
    const auto plan = MergeSlots::Plan(items, 30);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].Base, items[1]);
    EXPECT_EQ(plan[0].Costs, (std::array{items[3], items[4]}));
    EXPECT_EQ(plan[1].Base, items[6]);
    EXPECT_EQ(plan[1].Costs, (std::array{items[7], EquipmentPtr()}));

    // Grade and token change together, so these items still match each other's recipe; only the
    // grade keeps them out of the plan, and the sword merge remains.
    Tables().EquipDataDic["N00304"].EquipmentGrade = Define::EquipmentGrade::Epic1;
    Tables().EquipDataDic["N00304"].MergeEquipment1 = "Epic1";
    EXPECT_EQ(MergeSlots::Plan(items, 30).size(), 1u) << "what lies above Epic is merged by hand only";
}

TEST_F(MergeSlotsTest, TheLockMarksFollowTheColumnsStillToBeFilled) {
    SetRecipe("N00302", MergeEquipmentType::Grade, "Rare", MergeEquipmentType::Grade, "Rare");
    const EquipmentPtr rare = Item("N00303");
    const EquipmentPtr common = Item("N00301");
    const EquipmentPtr gloves = Item("N10103");
    const EquipmentPtr worn = Item("N00303", 1, true);
    const EquipmentPtr levelled = Item("N00303", 2);

    MergeSlots slots;
    EXPECT_FALSE(slots.IsLocked(*gloves)) << "nothing is locked without a base";
    slots.Base = Item("N00302");
    struct Case {
        const char* Name;
        // A reference, so the items above must outlive the table of cases.
        const EquipmentPtr& Item;
        bool BeforeCosts;
        bool AfterFirst;
    };
    const Case cases[] = {
        {"a same-part rare item", rare, false, false},  {"a same-part common item", common, true, true},
        {"other gloves", gloves, true, true},           {"a worn rare item", worn, true, true},
        {"a levelled rare item", levelled, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slots.IsLocked(*c.Item), c.BeforeCosts) << c.Name;
    // Both columns ask for the same grade, so filling the first changes no mark.
    ASSERT_TRUE(slots.Offer(Item("N00303")));
    for (const Case& c : cases)
        EXPECT_EQ(slots.IsLocked(*c.Item), c.AfterFirst) << c.Name;
    ASSERT_TRUE(slots.Offer(Item("N00303")));
    for (const Case& c : cases)
        EXPECT_TRUE(slots.IsLocked(*c.Item)) << c.Name << ", once both costs are chosen";

    // With one cost only, a worn item of the right code is not marked, though it cannot be taken.
    SetRecipe("N00302", MergeEquipmentType::ItemCode, "N00303", MergeEquipmentType::None, "None");
    // Both costs were still chosen, which would lock every item whatever the new recipe says.
    slots.Costs = {};
    EXPECT_FALSE(slots.IsLocked(*worn));
    EXPECT_FALSE(slots.Accepts(worn));
    // This counts the costs that the recipe asks for, not those chosen: Costs is empty here.
    EXPECT_EQ(slots.CostCount(), 1);
}
