/*
 * Checks how an account moves forward: levels, stages, characters, upgrades, achievements, skill
 * offers, gems and advertisements. Tests set the state through Game(), call the manager in
 * question and read the state back, so many checks depend on the steps before them in the same
 * test. Several repeat a step on purpose, to show that a reward or bonus is not given twice.
 */
#include "platform/AdService.h"
#include "platform/Analytics.h"
#include "state/AchievementManager.h"
#include "state/AdsManager.h"
#include "state/GameRewardCount.h"
#include "state/UserUpgradeManager.h"
#include "support/GameFixture.h"
#include "support/SmallTables.h"

using namespace Define;
using testing::ElementsAre;

namespace {

struct ProgressionTest : GameFixture {
    // Read afresh from the current character on each call, in the order hit points, attack,
    // defence.
    static std::array<int, 3> Stats() {
        const Character& hero = *Game().CurrentCharacter();
        return {hero.MaxHp, hero.Atk, hero.Def};
    }
};

TEST_F(ProgressionTest, TheAccountLevelFollowsExperienceToTheLastRow) {
    Game().AddUserTotalExp(99);
    EXPECT_FALSE(Game().IsLevelup);
    // 99 experience was one or more short of level 2. With 101 added it is 200, which is enough
    // for level 3 without a stop at level 2.
    Game().AddMaterialItem(ID_EXP, 101);
    EXPECT_EQ(Game().UserLevel, 3);
    EXPECT_EQ(Game().UserLevelMaxExp, 300);
    // Reads the flag and clears it in one step, so that the check below can tell whether the next
    // grant sets it again.
    EXPECT_TRUE(std::exchange(Game().IsLevelup, false));

    // Added to 200, this would overflow an int. The level has to stay at the last row and no
    // level-up may be announced.
    Game().AddUserTotalExp(INT32_MAX);
    EXPECT_EQ(Game().UserLevel, 3);
    EXPECT_FALSE(Game().IsLevelup);
}

TEST_F(ProgressionTest, EveryLevelThatOneGrantCrossesWaitsItsTurn) {
    Game().AddUserTotalExp(200);
    EXPECT_EQ(Game().UserLevel, 3);
    // The account already has level 3, but the levels come out one by one in the order they were
    // reached.
    EXPECT_EQ(Game().TakeLevelToAnnounce(), 2);
    EXPECT_TRUE(Game().HasLevelToAnnounce());
    EXPECT_EQ(Game().TakeLevelToAnnounce(), 3);
    EXPECT_FALSE(Game().HasLevelToAnnounce());
    // As after a launch, when only the flag was kept.
    EXPECT_EQ(Game().TakeLevelToAnnounce(), 3);

    // Another account's levels are not announced.
    Game().UserLevel = 1;
    Game().UserTotalExp = 0;
    Game().AddUserTotalExp(200);
    // Installing a state, even the account's own, drops the levels still waiting.
    Game().Install(Game().State());
    EXPECT_FALSE(Game().HasLevelToAnnounce());
}

TEST_F(ProgressionTest, TheSeasonLevelFollowsPassItemsToTheLastRow) {
    Game().AddMaterialItem(ID_SEASONPASS, 5);
    Game().AddMaterialItem(ID_SEASONPASS, 5);
    // Two grants of 5 make 10, which reaches level 2. The next grant goes far past the last row:
    // the level stops at 3, but the item count keeps the full 1010.
    EXPECT_EQ(Game().SeasonPassLevel, 2);
    Game().AddMaterialItem(ID_SEASONPASS, 1000);
    EXPECT_EQ(Game().SeasonPassLevel, 3);
    EXPECT_EQ(Game().ItemCount(ID_SEASONPASS), 1010);
}

TEST_F(ProgressionTest, OnlyMainWinsMoveOnAndTheLastStageStays) {
    // The count of wins is stored under this id. Without one, nothing would come back from Restore
    // below.
    Game().GameUserUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    Game().StageBattleType = StageType::ChallengeMain;
    Game().SetNextStage().Result();
    EXPECT_EQ(Game().CurrentStage.StageIndex, 1);

    Game().StageBattleType = StageType::Main;
    for (int i = 0; i < 3; ++i)
        Game().SetNextStage().Result();
    // Three wins go from stage 1 to 2, to 3 and then nowhere, and the last one still brings its
    // experience. The challenge win before them added none.
    EXPECT_EQ(Game().CurrentStage.StageIndex, 3);
    EXPECT_EQ(Game().UserTotalExp, 20 + 30 + 30);
    // The device has the wins at once, without waiting for the lobby.
    Game().GameRewardCount = 0;
    GameRewardCount::Restore();
    // The count in memory was set to 0 first, so the 4 can only come from the stored one. It
    // includes the challenge win, which did not move the stage.
    EXPECT_EQ(Game().GameRewardCount, 4);

    // Stage 101 is a challenge stage: one function leaves it out and answers 2, the other takes
    // the highest cleared index of all.
    Game().DicStageClearInfo.At(2).isClear = Game().DicStageClearInfo.At(101).isClear = true;
    EXPECT_EQ(Game().GetMaxStageClearIndex(), 2);
    EXPECT_EQ(Game().GetMaxStageClear(), 101);
}

TEST_F(ProgressionTest, TheGiftBoxWinsBelongToTheAccountsIdNotItsName) {
    // Restore replaces the count in memory with the one stored for the id just set, so the result
    // shows which account it belongs to.
    const auto signIn = [](const char* id, const char* name) {
        Game().GameUserUuid = id;
        Game().UserName = name;
        GameRewardCount::Restore();
        return Game().GameRewardCount;
    };
    signIn("0f8fad5b-d9cb-469f-a165-70867728950e", "Ann");
    Game().GameRewardCount = 3;
    GameRewardCount::Store();

    EXPECT_EQ(signIn("0f8fad5b-d9cb-469f-a165-70867728950e", "ann"), 3);
    // The same id in capitals must lead to the same count, while another id with the same name
    // starts from 0.
    EXPECT_EQ(signIn("0F8FAD5B-D9CB-469F-A165-70867728950E", "Ann"), 3);
    EXPECT_EQ(signIn("7c9e6679-7425-40de-944b-e07fc1f90ae7", "Ann"), 0);
    // Without an id the 5 is not kept for anyone, and Restore puts the count back to 0.
    Game().GameUserUuid.reset();
    Game().GameRewardCount = 5;
    GameRewardCount::Store();
    GameRewardCount::Restore();
    EXPECT_EQ(Game().GameRewardCount, 0);
}

TEST_F(ProgressionTest, ACharacterGrowsUpToTheAccountsLevel) {
    Character& hero = *Game().CurrentCharacter();
    Game().UserLevel = 3;
    // Five tries, but the account's level of 3 is the ceiling.
    for (int i = 0; i < 5; ++i)
        hero.LevelUp();
    EXPECT_EQ(hero.Level, 3);
    // A new game's 165 hit points and 11 attack have grown by 30 and 2; defence stays at 3.
    EXPECT_THAT(Stats(), ElementsAre(195, 13, 3));

    // Any count of stars, on a character bound afresh too, has the skill of the last evolution that it reached.
    for (const auto& [stars, slot] : {std::pair(5, 2), {0, 0}, {2, 1}, {6, 3}, {1, 1}, {3, 2}}) {
        // The star counts jump up and down, so a skill left over from the count before would be
        // noticed. Slots change at 1, 3 and 6 stars, which is why 5 stars still give slot 2.
        hero.SetActiveSkill(stars);
        EXPECT_EQ(hero.ActiveSkillData->DataId, hero.EvolutionActivieSkill[slot]) << stars;
        Character afresh;
        // The stars must be set first, because SetInfo picks the skill from them.
        afresh.Star = stars;
        afresh.SetInfo(hero.DataId);
        EXPECT_EQ(afresh.ActiveSkillData->DataId, hero.EvolutionActivieSkill[slot]) << stars;
    }

    // A level-up works out the stats only.
    hero.SetActiveSkill(6);
    // A marker: binding the character again would overwrite it with the icon from the table.
    hero.Icon = "Kept";
    Game().UserLevel = 4;
    hero.LevelUp();
    EXPECT_EQ(hero.Level, 4);
    EXPECT_EQ(hero.ActiveSkillData->DataId, hero.EvolutionActivieSkill[3]);
    EXPECT_EQ(hero.Icon, "Kept");
}

TEST_F(ProgressionTest, EachUpgradeCountsOnceForEveryCharacterAtOnce) {
    UserUpgradeManager& upgrades = Managers::UserUpgrade();
    EXPECT_THAT(Stats(), ElementsAre(165, 11, 3));
    upgrades.CompleteUserUgrade(1);
    // The flag marks the upgrade that can be bought next, so it passes from the first row to the
    // second.
    EXPECT_TRUE(!Game().UserUpgrades[0].IsUpgrade && Game().UserUpgrades[1].IsUpgrade);
    // Id 1 is completed a second time here and must not add its bonus again. Together the three
    // give 15 hit points, 5 attack and 10 defence.
    for (int id : {1, 2, 3})
        upgrades.CompleteUserUgrade(id);
    const auto upgraded = ElementsAre(180, 16, 13);
    // The upgrades are the account's: a character that is not current has them too, without being bound again.
    const Character& other =
        **std::ranges::find(Game().Characters, SmallTables::OTHER_HERO, [](const auto& c) { return c->DataId; });
    ASSERT_FALSE(other.isCurrentCharacter);
    EXPECT_THAT((std::array{other.MaxHp, other.Atk, other.Def}), upgraded);
    // Checking the upgrades again must not add the bonuses a second time.
    upgrades.ChecktoIsUpgrade();
    EXPECT_THAT(Stats(), upgraded);

    // The stats must come out the same from the saved state, with the bonuses neither lost nor
    // doubled.
    Relaunch();
    EXPECT_THAT(Stats(), upgraded);

    // A sign-in, to an account whose current character is not that of a new game.
    GameData account = Game().State();
    // The new character carries just an id and the current flag, so its stats have to be worked
    // out by Install.
    account.Characters = {std::make_shared<Character>()};
    account.Characters[0]->DataId = Game().Characters[0]->DataId;
    account.Characters[0]->isCurrentCharacter = true;
    Game().Install(account);
    EXPECT_THAT(Stats(), upgraded);
}

TEST_F(ProgressionTest, EachDnaUpgradeGrantsItsSkillOnce) {
    // The table ends at 3: the fourth id grants no skill and is reported as an error.
    for (int id : {1, 2, 3, 4})
        Managers::UserUpgrade().CompleteUserDNAUgrade(id);
    EXPECT_EQ(Game().ContinueInfo.SkillSupportList.size(), 3u);
    EXPECT_THAT(Errors, testing::Contains("There is no upgrade with the id 4"));
}

TEST_F(ProgressionTest, AChainShowsItsFirstRewardWaitingThenItsGoalAndLookingChangesNothing) {
    AchievementManager& achievements = Managers::Achievement();
    // Looks at the first row that the manager offers and copies its id and state, so no pointer
    // outlives the next change.
    const auto shown = [&] {
        const auto* row = achievements.GetProceedingAchievment().at(0);
        return std::pair(row->AchievementID, row->IsCompleted);
    };
    EXPECT_EQ(shown(), std::pair(1, false));
    // A count that passes a goal between two checks still completes it.
    Game().TotalBossKillCount = 11;
    Game().AddLifetimeCount(MissionTarget::BossKill);
    // The same check also completed the next row, but the chain still shows the first, because its
    // reward has not been claimed.
    EXPECT_TRUE(Game().Achievements[1].IsCompleted);
    EXPECT_EQ(shown(), std::pair(1, true));

    // The chain goes by the count, as the rows do, so a goal passed since the last check waits to be claimed too.
    Game().TotalBossKillCount = 15;
    EXPECT_EQ(achievements.GetProgressValue(MissionTarget::BossKill), 15);
    // Claiming moves the chain on by one row. The second is complete at 15 and can be claimed at
    // once, the third is not.
    achievements.RewardedAchievement(1);
    EXPECT_EQ(shown(), std::pair(2, true));
    achievements.RewardedAchievement(2);
    EXPECT_EQ(shown(), std::pair(3, false));
    Game().AddLifetimeCount(MissionTarget::BossKill);
    EXPECT_EQ(shown(), std::pair(3, true));
    achievements.RewardedAchievement(3);
    // There is no row after the third, so it stays on show after it has been claimed.
    EXPECT_EQ(shown().first, 3);

    Game().DicMission.Erase(MissionTarget::StageEnter);
    EXPECT_EQ(achievements.GetProgressValue(MissionTarget::StageEnter), 0);
    // Asking for the progress of a missing mission gives 0 and must not create its entry.
    EXPECT_EQ(Game().DicMission.Find(MissionTarget::StageEnter), nullptr);

    // The next id is offered while it is unclaimed, whatever its chain.
    EXPECT_EQ(achievements.GetNextAchievment(3), nullptr);
    // This gives id 3 a successor from another chain. The address is taken after the push, since
    // growing the list may move its rows.
    Game().Achievements.push_back({{.MissionTarget = MissionTarget::Login}, 4});
    EXPECT_EQ(achievements.GetNextAchievment(3), &Game().Achievements.back());
    // The successor of 2 is row 3, which has been claimed already.
    EXPECT_EQ(achievements.GetNextAchievment(2), nullptr);
    achievements.RewardedAchievement(4);
    EXPECT_EQ(achievements.GetNextAchievment(3), nullptr);
}

TEST_F(ProgressionTest, ASupportSkillForAnotherWeaponIsNotOffered) {
    const auto special = [](SupportSkillName name) {
        return Data::SupportSkillData{
            .DataId = 1, .SupportSkillType = SupportSkillType::Special, .SupportSkillName = name};
    };
    EXPECT_FALSE(Game().CheckRecommendationCondition(special(SupportSkillName::EgoSword)));
    EXPECT_TRUE(Game().CheckRecommendationCondition(special(SupportSkillName::ArrowShot)));
    const auto meteor = special(SupportSkillName::Meteor);
    EXPECT_TRUE(Game().CheckRecommendationCondition(meteor));
    // Adds a copy, so the skill has to be recognised by its data and not by its address. Once it
    // is in the soul shop list it is no longer offered.
    Game().ContinueInfo.SoulShopList.push_back(std::make_shared<Data::SupportSkillData>(meteor));
    EXPECT_FALSE(Game().CheckRecommendationCondition(meteor));
}

TEST_F(ProgressionTest, GemsFollowTheWavesRates) {
    Game().ContinueInfo.WaveIndex = 99;
    OrderedMap<int, int> countByExp;
    for (int i = 0; i < 10000; ++i) {
        // No gem is a valid outcome too and is counted under 0, where a tenth of the tries should
        // end up.
        const auto gem = Game().GetGemInfo();
        ++countByExp[gem ? gem->ExpAmount : 0];
    }
    // The tolerance of 200 is four standard deviations for the gem with 5000 expected, and more
    // than that for the rarer ones.
    for (const auto& [exp, count] : {std::pair(1, 5000), {2, 2000}, {5, 1000}, {10, 1000}, {0, 1000}})
        EXPECT_NEAR(countByExp[exp], count, 200) << exp;
}

TEST_F(ProgressionTest, AnAdvertisementRewardsOnlyWhenWatchedOrPaidFor) {
    const auto isRewarded = [] {
        int rewards = 0;
        Managers::Ads().ShowRewardedAd([&] { ++rewards; });
        // The reward must not come from within the call itself, but in one of the frames that run
        // next, and at most once.
        EXPECT_EQ(rewards, 0);
        RunSeconds(0.2f);
        EXPECT_LE(rewards, 1);
        return rewards == 1;
    };
    // The first try finds nothing loaded, but the time that passes inside it lets an advertisement
    // load for the second.
    EXPECT_FALSE(isRewarded()) << "nothing is loaded yet";
    EXPECT_TRUE(isRewarded());
    EXPECT_TRUE(isRewarded()) << "the next one has been loaded";
    // From here on an advertisement ends at once as not watched to the end, so it may bring no
    // reward.
    World::Get<AdService>().Presenter = [](const AdService::Finish& finish) { finish(false); };
    EXPECT_FALSE(isRewarded());
    // The presenter still reports failure, so this reward can come only from the pass.
    Game().AdsPass = true;
    EXPECT_TRUE(isRewarded());
    EXPECT_EQ(Game().DicMission.At(MissionTarget::Weekly_ADWatchIng).Progress, 3);
    // Each advertisement that was shown counts, watched to the end or not.
    EXPECT_EQ(World::Get<AnalyticsService>().CountOf("RewardedAdWatched"), 3);
}

} // namespace
