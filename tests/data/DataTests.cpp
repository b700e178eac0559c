/*
 * Checks the loading of the data tables and a few helpers that work on ids, positions and grades.
 * The table tests swap the text stored as MaterialData and run Init again, then look at the rows,
 * at the error or at what was loaded before it. The other tests call static functions directly and
 * need no game.
 */
#include "data/EquipmentUIColors.h"
#include "data/SpareTables.h"
#include "data/Util.h"
#include "engine/assets/AssetStore.h"
#include "support/GameFixture.h"

using namespace Define;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct TablesTest : GameFixture {
    TablesTest() : GameFixture(Content::ShippedTables) {}

    // Loads the tables with that text as the materials, and gives the error.
    std::string Load(std::string materials) {
        // The new bytes take the place of the shipped materials under the same key, so Init has to
        // run after this line. The other tables still come from the shipped content.
        World::Get<AssetStore>().AddBytes({.key = "MaterialData", .type = "text"}, std::move(materials));
        try {
            Loaded.Init();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    // Separate from the tables the fixture's game uses, so a test may load broken text into it and
    // call Init as often as it likes.
    DataManager Loaded;
};

TEST_F(TablesTest, ShippedTablesMakeANewGame) {
    EXPECT_EQ(Game().CurrentCharacter()->DataId, CHARACTER_DEFAULT_ID);
    EXPECT_TRUE(Game().CurrentCharacter()->ActiveSkillData);
    EXPECT_EQ(Game().EquippedEquipments.size(), 6u);
    EXPECT_EQ(Game().DicStageClearInfo.size(), Tables().StageDic.size() + Tables().StageChallengeMainDic.size());
    EXPECT_THAT(Errors, testing::IsEmpty());
}

TEST_F(TablesTest, RowsKeepTheOrderOfTheirFileAndTheirPlace) {
    // Keys match whatever their case, and an enum may be given by name or by number: 2 reads as
    // Stamina. The row without a type gets Gold, the default. The ids 3, 1, 2 must come out in
    // that order, not sorted.
    ASSERT_EQ(Load(R"({"materials":[{"dataid":3,"MaterialType":"Dia"},{"DataId":1,"MaterialType":2},{"DataId":2}]})"),
              "");
    std::vector<std::pair<int, MaterialType>> rows;
    for (const auto& [id, row] : Loaded.MaterialDic)
        rows.emplace_back(id, row.MaterialType);
    EXPECT_THAT(rows, ElementsAre(std::pair(3, MaterialType::Dia), std::pair(1, MaterialType::Stamina),
                                  std::pair(2, MaterialType::Gold)));

    // Loading again must refill the row at its old address, because pointers to rows would
    // otherwise dangle after a second Init.
    const auto* row = Loaded.MaterialDic.Find(1);
    Loaded.Init();
    EXPECT_EQ(Loaded.MaterialDic.Find(1), row);
}

TEST_F(TablesTest, ABadTableIsNamedAndEndsTheLoading) {
    // Rows are counted from 1, so the second use of key 7 is reported as row 2.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Materials":[{"DataId":7},{"DataId":7}]})", "table MaterialData: row 2: the key 7 is used twice"},
        {R"({"Materials":[{"MaterialType":"Cheese"}]})", "table MaterialData: row 1: MaterialType"},
        {R"({"Materials":5})", "table MaterialData: expected"},
        {R"({"Materials":[)", "table MaterialData: "},
    };
    // One Loaded serves all four cases, so a failed Init must leave it fit for the next.
    // Achievements loaded before the failure stay, while the materials and the texts are left
    // empty.
    for (const auto& [text, error] : cases) {
        EXPECT_THAT(Load(text), HasSubstr(error));
        EXPECT_FALSE(Loaded.AchievementDataDic.empty());
        EXPECT_TRUE(Loaded.MaterialDic.empty() && Loaded.TextDataDIc.empty());
    }
}

TEST_F(TablesTest, TheSpareTablesCanBeRead) {
    World::Get<AssetStore>().AddBytes({.key = "Spare", .type = "text"}, R"({"waves":[{"WaveIndex":4}],
        "battles":[{"PassLevel":2,"EpicRewardItemValue":9}],"dailys":[{"Index":7,"DiscountValue":0.5}]})");
    // The text gives this wave only its index, so 0.5 is the default of the field. Each loader
    // picks its own list out of the one shared text.
    EXPECT_EQ(Data::WaveDataLoader.MakeDict("Spare").At(4).SpawnInterval, 0.5f);
    EXPECT_EQ(Data::BattlePassDataLoader.MakeDict("Spare").At(2).EpicRewardItemValue, 9);
    EXPECT_EQ(Data::DailyShopDataLoader.MakeDict("Spare").At(7).DiscountValue, 0.5f);
}

TEST(UtilTest, ASkillIdBelongsToTheKindWithinSixLevels) {
    const ErrorLines errors;
    EXPECT_EQ(Util::GetSkillTypeFromInt(10006), SkillType::EnergyBolt);
    EXPECT_EQ(Util::GetSkillTypeFromInt(100801), SkillType::ConeShot);
    // An id as low as 3 gives None silently, whereas 10007, one past the last level of EnergyBolt,
    // gives None and logs an error.
    EXPECT_EQ(Util::GetSkillTypeFromInt(3), SkillType::None);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Util::GetSkillTypeFromInt(10007), SkillType::None);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(UtilTest, MonstersSpawnAtTheirDistanceOrInsideTheArena) {
    Random::Seed(1);
    const Vec2 corner(15, -15);
    for (int i = 0; i < 500; ++i) {
        // The middle of 20 to 25 is 22.5, so the tolerance admits that range plus a thousandth for
        // rounding. An arena of 100 is too wide to cut any of these positions off.
        EXPECT_NEAR(Distance(Util::GenerateMonsterSpawnPosition(corner, 20, 25, 100), corner), 22.5f, 2.501f);
        // Here the centre sits in the very corner of the arena, so most directions lead outside
        // and the position has to be brought back in.
        EXPECT_TRUE((Rect{Vec2(-15), Vec2(15)}.Contains(Util::GenerateMonsterSpawnPosition(corner, 20, 25, 15))));
    }
}

TEST(UtilTest, TheStepsOfAGradeShareItsColours) {
    const auto epic2 = EquipmentUIColors::Of(EquipmentGrade::Epic2);
    EXPECT_EQ(epic2.Frame, Util::HexToColor("B740EA"));
    EXPECT_EQ(epic2.Stars, 2);
    EXPECT_EQ(EquipmentUIColors::Of(MaterialGrade::Legendary).Frame, Util::HexToColor("F19B02"));
    EXPECT_EQ(EquipmentUIColors::Of(EquipmentGrade::None).Stars, 0);
}

} // namespace
