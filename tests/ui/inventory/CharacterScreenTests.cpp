#include "data/DataManager.h"
#include "engine/audio/Audio.h"
#include "playtest/Playtest.h"
#include "support/GameFixture.h"
#include "ui/inventory/characters/CharacterGrowth.h"

#include <gmock/gmock.h>

namespace {

// The enhance button clicks, and so does the toggle that it turns on.
TEST(CharacterScreen, TheEnhanceButtonClicksForItselfAndForItsToggle) {
    Playtest game;
    game.Execute("new-player Aria\ncleared 1\ntap EquipmentToggle\ntap CharacterButton\ntap EquipedObject\nrun 0.5");
    std::vector<std::string> heard;
    World::Get<Audio>().Played.Subscribe(nullptr, [&](const AudioClip& clip) { heard.push_back(clip.Key); });
    game.Execute("tap EnhanceButton\nrun 0.5\nwait UI_CharacterSelectPopup/LevelUpButton 0");
    EXPECT_THAT(heard, testing::ElementsAre("Click_CommonButton", "Click_CommonButton"));
}

using CharacterGrowthTest = GameFixture;

// A level that the level table has no step from, as the server may hold, costs nothing and goes no higher, also while
// the account's level lies above it.
TEST_F(CharacterGrowthTest, ALevelWithoutARowInTheTableIsRefusedBelowTheAccountLevel) {
    using namespace CharacterGrowth;
    Tables().CharacterLevelDataDic.clear();
    Tables().CharacterLevelDataDic[1] = {.Level = 1, .UpgradeCost = 100, .UpgradeRequiredItems = 1};
    Game().UserLevel = 10;
    Game().SetGold(1000);
    Game().AddMaterialItem(ID_SOUL, 5);
    Character& hero = *Game().CurrentCharacter();

    hero.Level = 1;
    EXPECT_EQ(CheckLevelUp(hero), std::nullopt);
    hero.Level = 2;
    EXPECT_EQ(CostOfNextLevel(hero).Gold, 0);
    EXPECT_EQ(CostOfNextLevel(hero).Souls, 0);
    EXPECT_EQ(LevelUp(hero), LevelRefusal::AccountLevel);
    EXPECT_EQ(hero.Level, 2);
    EXPECT_EQ(Game().Gold(), 1000);
    EXPECT_EQ(Game().ItemCount(ID_SOUL), 5);
}

} // namespace
