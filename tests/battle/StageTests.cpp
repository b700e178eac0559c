// Whole stages on the shipped content, with their screens.

#include "battle/GameScene.h"
#include "battle/Map.h"
#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "battle/creatures/PlayerController.h"
#include "battle/drops/Drops.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"
#include "engine/core/Json.h"
#include "engine/render/Compositor.h"
#include "engine/scene/SceneLoader.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "platform/Settings.h"
#include "playtest/BattleStaging.h"
#include "playtest/Playtest.h"
#include "state/GameManager.h"

#include <gmock/gmock.h>

namespace {

using Define::SkillType;

GameManager& Game() {
    return Managers::Game();
}

// Popups would stop the clock, so they are closed unanswered until the run has ended.
void Play(Playtest& game, float seconds, const std::function<void()>& eachFrame = {}) {
    // A second is sixty frames, so 14 seconds are 840. Once the run has ended the frames go on,
    // but popups stay open and the player's stats are left alone.
    for (int frame = 0; frame < seconds * 60; ++frame) {
        if (!Game().IsGameEnd) {
            if (Managers::UI().GetPopupCount() > 0)
                Managers::UI().CloseAllPopupUI();
            // This is set again before each frame, so a change to the stats in between holds for
            // one frame at most.
            Game().Player->Stats().DamageReduction = 1;
        }
        if (eachFrame)
            eachFrame();
        game.RunFrame();
    }
}

// The count comes from the mission's progress, so it also shows whether a clear was reported
// twice.
int StagesCleared() {
    return Game().DicMission.At(Define::MissionTarget::StageClear).Progress;
}

// Walks in a circle through stage 1, and sums up every place and health on the way.
size_t ChecksumOfAStage(uint64_t seed, bool draws) {
    Playtest game({.Scene = "", .Seed = seed});
    BattleStaging::Start(game, 1);
    for (const SkillType skill : {SkillType::EnergyBolt, SkillType::ChainLightning, SkillType::Meteor,
                                  SkillType::FrozenHeart, SkillType::PoisonField})
        BattleStaging::Learn(skill, Define::MAX_SKILL_LEVEL);

    size_t checksum = 0;
    // The sum is multiplied by 31 before each value, so order counts as well as content: hashes a
    // and b give 31a + b, but b and a give 31b + a. Even the smallest drift in a position changes
    // the result.
    const auto add = [&](float value) { checksum = checksum * 31 + std::hash<float>()(value); };
    int seconds = 0;
    for (; seconds < 600 && !Game().IsGameEnd; ++seconds) {
        // The heading turns by 45 degrees each second, so the player closes a circle every eight
        // seconds.
        Game().SetMoveDir(Direction(seconds * 45.f));
        Play(game, 1);
        // Drawing may not touch the state of the battle or its random numbers. Composing every
        // tenth second in one of the runs would show up in the checksum if it did.
        if (draws && seconds % 10 == 0)
            World::Get<Compositor>().Compose();
        add(Game().Player->Exp());
        Managers::Object().Monsters.ForEach([&](MonsterController& monster) {
            for (const float value : {monster.Position().x, monster.Position().y, monster.Hp()})
                add(value);
        });
    }
    // Two runs that broke off early could agree without proving much, so the stage must last more
    // than 300 seconds and end with its boss dead.
    EXPECT_GT(seconds, 300);
    EXPECT_EQ(Game().TotalBossKillCount, 1);
    EXPECT_EQ(StagesCleared(), 1);
    return checksum;
}

// The first two runs share seed 7 and differ only in drawing, so they must match. The third, with
// seed 8, proves that the checksum does notice a different battle.
TEST(Stage, RunsToTheBossAndPlaysOutTheSameFromTheSameSeed) {
    const size_t checksum = ChecksumOfAStage(7, false);
    EXPECT_EQ(ChecksumOfAStage(7, true), checksum);
    EXPECT_NE(ChecksumOfAStage(8, false), checksum);
}

TEST(Stage, WavesCloseTheRingAndTwoBossesEndTheRunOnce) {
    Playtest game({.Scene = ""});
    BattleStaging::Start(game, 2);
    int experience = 0;
    Managers::Object().Gems.ForEach([&](GemController& gem) { experience += gem.ExpAmount(); });
    EXPECT_EQ(experience, 30);

    for (Data::WaveData& wave : Game().CurrentStage.WaveArray) {
        // The wave that is already running has its time in TimeRemaining, so changing the rows
        // alone would not shorten it. With no spawns and four seconds a wave, the whole stage fits
        // into the 60 seconds played below.
        wave.RemainsTime = Game().TimeRemaining = 4;
        wave.OnceSpawnCount = 0;
    }
    // The last wave gets its boss twice, so the run may not end at the first death. Two kills must
    // still count as one cleared stage.
    auto& bosses = Game().CurrentStage.WaveArray.back().BossId;
    bosses.push_back(bosses.front());
    std::vector<int> scales;
    // The ring's scale is noted at the moment a wave starts. The first wave began before this
    // subscription, so the list starts with the second.
    World::Current().FindComponent<GameScene>()->OnWaveStart.Subscribe(
        nullptr, [&](int) { scales.push_back(RoundToInt(Game().CurrentMap->Demarcation->LocalScale.x)); });
    Play(game, 60);
    EXPECT_THAT(scales, testing::ElementsAre(20, 18, 16, 14, 12, 10, 8, 6, 6));
    // The ring still moves a little at the end: 5.78 rounds to 6, which is why the list above
    // closes with 6 twice.
    EXPECT_NEAR(Game().CurrentMap->Demarcation->LocalScale.x, 5.78f, 0.05f);
    EXPECT_EQ(Game().TimeRemaining, 0);

    game.Execute("slay");
    Play(game, 3);
    EXPECT_EQ(Game().TotalBossKillCount, 2);
    EXPECT_EQ(StagesCleared(), 1);
}

// Monsters and drops of the lost battle are still about when its continue data is cleared. Slaying
// them afterwards must not write kills or gains into the cleared data, which is compared as text
// with a newly made one.
TEST(Stage, ALostChallengeLeavesNothingBehindForTheNext) {
    Playtest game({.Scene = ""});
    game.Execute("battle 5 challenge-super\nwave 4\nspawn 202001 10 1 2\ndrop 60004 0 0");
    Play(game, 0.3f);
    Game().GameOver();
    Game().ClearContinueData();
    Managers::UI().CloseAllPopupUI();
    game.Execute("slay\nrun 2");
    EXPECT_EQ(Json::ToText(Game().ContinueInfo), Json::ToText(ContinueData()));

    // The clock of the old battle has run out when the new one begins. It must not push the new
    // battle past its first wave.
    game.Execute("timer -1\nbattle 5 challenge-super\nrun 1");
    EXPECT_EQ(Game().BattleWaveIndex(), 0);
}

// A super challenge lost at its ninth wave leaves its wave index behind, and that must not hold the next main
// stage's ring at its first size.
TEST(Stage, TheRingStepsByTheWavesOfTheBattleThatRuns) {
    Playtest game({.Scene = ""});
    BattleStaging::Start(game, 5, Define::StageType::CahallageSuper);
    game.Execute("wave 9\nrun 0.2");
    Game().GameOver();
    Managers::UI().CloseAllPopupUI();
    // Indices count from zero, so the ninth wave is index 8.
    Game().ContinueChallengeSuperInfo.WaveIndex = 8;

    BattleStaging::Start(game, 2);
    for (Data::WaveData& wave : Game().CurrentStage.WaveArray) {
        wave.RemainsTime = Game().TimeRemaining = 4;
        wave.OnceSpawnCount = 0;
    }
    std::vector<int> scales;
    World::Current().FindComponent<GameScene>()->OnWaveStart.Subscribe(
        nullptr, [&](int) { scales.push_back(RoundToInt(Game().CurrentMap->Demarcation->LocalScale.x)); });
    // With four seconds a wave, 14 seconds see three waves start, at about 4, 8 and 12 seconds.
    Play(game, 14);
    EXPECT_THAT(scales, testing::ElementsAre(20, 18, 16));
}

// They act in every frame, also once the run has ended, and only on a launch that asks for them.
TEST(Stage, TheDeveloperKeysActOnlyWhenTheSettingAsks) {
    for (const bool isOn : {false, true}) {
        // The trace names the setting in a failure, since both passes run through the same lines.
        SCOPED_TRACE(isOn);
        Settings launch;
        launch.DeveloperKeys = isOn;
        Playtest game({.Launch = launch, .Scene = ""});
        BattleStaging::Start(game, 2);
        game.Execute("calm\ntimer 999");
        World::Current().FindComponent<GameScene>()->SetEnabled(true);
        PlayerController& player = *Game().Player;
        const int souls = player.SoulCount();
        game.PressKey(Key::F1);
        EXPECT_EQ(player.SoulCount(), souls + (isOn ? 100 : 0));
        // The end is set by hand and F1 pressed once more, so the souls add up to 200 over the two
        // presses.
        Game().IsGameEnd = true;
        const float exp = player.Exp();
        game.PressKey(Key::F1);
        game.PressKey(Key::F2);
        EXPECT_EQ(player.SoulCount(), souls + (isOn ? 200 : 0));
        EXPECT_EQ(player.Exp(), exp + (isOn ? 5 : 0));
    }
}

// The last wave of a super challenge is its tenth, and it brings the boss.
TEST(Stage, AChallengeSoundsTheAlarmsOfItsOwnWaves) {
    Playtest game({.Scene = ""});
    // The clock is set just above a whole second, and the 0.6 seconds played take it across: from
    // 10.5 to 9.9 for the boss, and from 3.5 to 2.9 for the monsters. In the last wave no further
    // wave follows, so the second alarm must stay silent there.
    game.Execute("battle 5 challenge-super\nwave 10\ntimer 10.5");
    const auto isShown = [](std::string_view alarm) {
        // A node counts as shown only if its parents are active too.
        return Managers::UI().SceneUI()->GetNode().Find(alarm)->IsActiveInTree();
    };
    Play(game, 0.6f);
    EXPECT_TRUE(isShown("BossAlarmObject"));
    game.Execute("timer 3.5");
    Play(game, 0.6f);
    EXPECT_FALSE(isShown("MonsterAlarmObject"));

    game.Execute("wave 9\ntimer 3.5");
    Play(game, 0.6f);
    EXPECT_TRUE(isShown("MonsterAlarmObject"));
}

TEST(Stage, ASavedRunResumesAtItsFirstWaveWithItsSkillsAndBonusesOnce) {
    Playtest game({.Scene = ""});
    BattleStaging::Start(game, 2);
    BattleStaging::Learn(SkillType::Meteor, 3);
    Data::SupportSkillData might{.AtkRate = 0.5f};
    Game().Player->Skills->AddSupportSkill(might);
    // As a level-up card gives it.
    auto& rows = Managers::Data().SupportSkillDic;
    // The result is used without a check, so the data must hold at least one level-up row. The
    // card is a copy, and locking it leaves the row itself as it was.
    Data::SupportSkillData card = std::ranges::find_if(rows, [](const auto& row) {
                                      return row.second.SupportSkillType == Define::SupportSkillType::LevelUp;
                                  })->second;
    card.IsLocked = true;
    Game().Player->Skills->AddSupportSkill(card);
    // The attack is taken with the bonuses already in it. If resuming applied them a second time,
    // the later value would be higher.
    const float attack = Game().Player->Atk();
    const std::vector<SupportOffer> offers = Game().Player->Skills->RecommendSupportkills();
    const SupportOffer locked = offers.back();
    // The lock and the purchase are written through the offers themselves, so they reach the run's
    // own shop list and are saved with it.
    locked->IsLocked = true;
    const int sold = offers.front()->DataId;
    offers.front()->IsPurchased = true;
    game.Execute("wave 3");

    // Leaving and loading the scene again is what resumes the run. Wave 3 is index 2, yet the run
    // has to come back at index 0.
    Managers::Clear();
    World::Get<SceneLoader>().Load("GameScene");
    game.Run(1);
    EXPECT_EQ(Game().BattleWaveIndex(), 0);
    EXPECT_EQ(Game().Player->Skills->SavedBattleSkill.At(SkillType::Meteor), 3);
    EXPECT_EQ(Game().Player->Skills->SupportSkills.size(), 2u);
    EXPECT_EQ(Game().Player->Atk(), attack);
    ASSERT_EQ(Game().Player->Skills->LockedSupportSkills.size(), 1u);
    EXPECT_TRUE(Game().ContinueInfo.SoulShopList.front()->IsPurchased);
    EXPECT_EQ(Game().ContinueInfo.SoulShopList.front()->DataId, sold);
    const std::vector<SupportOffer> dealt = Game().Player->Skills->RecommendSupportkills();
    // The locked offer was the last of the old deal and must lead the new one.
    EXPECT_EQ(dealt.front()->DataId, locked->DataId);
    // Resuming has to lock the learned card's row again, or the shop could offer the same card a
    // second time.
    EXPECT_TRUE(rows.At(card.DataId).IsLocked);
    for (const SupportOffer& offer : dealt)
        EXPECT_NE(offer->DataId, card.DataId);
}

} // namespace
