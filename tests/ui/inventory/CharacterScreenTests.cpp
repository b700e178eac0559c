#include "data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "playtest/Playtest.h"
#include "state/GameManager.h"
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

float FillOf(Playtest& game, std::string_view path) {
    return game.WaitFor(path, 0).GetInChildren<Slider>(false)->Fraction();
}

// The wardens screen shows the account's experience beside the lobby's bar, and both show how far the level has come:
// the levels end at 10, 24 and 42.
TEST(CharacterScreen, TheAccountBarFillsAsTheLobbysBarDoes) {
    Playtest game;
    game.Execute("new-player Aria\ncleared 1\ntap EquipmentToggle");
    const std::pair<float, float> points[] = {{5, 0.5f}, {10, 0}, {23, 13.f / 14}, {33, 0.5f}};
    for (const auto& [exp, fill] : points) {
        GameManager& state = Managers::Game();
        state.UserLevel = 1;
        state.UserTotalExp = exp;
        state.UserLeveup();
        state.IsLevelup = false;
        game.Execute("tap CharacterButton\nrun 0.2");
        EXPECT_FLOAT_EQ(FillOf(game, "UI_CharacterSelectPopup/UserExpSliderObject"), fill) << exp;
        EXPECT_FLOAT_EQ(FillOf(game, "UI_UserInfoItem/UserExpSliderObject"), fill) << exp;
        game.Execute("tap UI_CharacterSelectPopup/BackButton\ngone UI_CharacterSelectPopup");
    }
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
