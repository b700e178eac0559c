#include "ui/lobby/lobby/RedDots.h"

#include "playtest/Playtest.h"
#include "support/GameFixture.h"
#include "ui/lobby/lobby/UI_BattlePopup.h"
#include "ui/lobby/progression/attendance/Attendance.h"
#include "ui/lobby/progression/missions/Missions.h"

using Define::MissionTarget;

namespace {

class BattleTab : public GameFixture {};

TEST_F(BattleTab, AMissionShowsItsDotFromItsGoalUntilItIsClaimed) {
    Tables().MissionDataDic[1] = {
        {.MissionTarget = MissionTarget::StageEnter, .MissionTargetValue = 3}, 1, Define::MissionType::Daily};
    for (auto& [target, mission] : Game().DicMission)
        mission = {};
    MissionInfo& mission = Game().DicMission.At(MissionTarget::StageEnter);

    mission.Progress = 2;
    EXPECT_FALSE(RedDots::HasUnclaimedMissions());
    mission.Progress = 3;
    EXPECT_TRUE(RedDots::HasUnclaimedMissions());
    mission.IsRewarded = true;
    EXPECT_FALSE(RedDots::HasUnclaimedMissions());
}

class ShippedBattleTab : public GameFixture {
protected:
    ShippedBattleTab() : GameFixture(Content::ShippedTables) {}
};

// The mission screen lists no weekly missions, and a count of claims pays only at the goal of a tier.
TEST_F(ShippedBattleTab, TheMissionDotLightsOnlyForWhatTheMissionScreenOffersToClaim) {
    const auto daily = Missions::Daily();
    const auto isStageEnter = [](auto* row) { return row->MissionTarget == MissionTarget::StageEnter; };
    const Data::MissionData& stageEnter = **std::find_if(daily.begin(), daily.end(), isStageEnter);
    ASSERT_GT(stageEnter.MissionTargetValue, 1);
    for (int start = 1; start < stageEnter.MissionTargetValue; ++start)
        Game().AddMissionProgress(MissionTarget::StageEnter);
    EXPECT_FALSE(RedDots::HasUnclaimedMissions());
    Game().AddMissionProgress(MissionTarget::StageEnter);
    EXPECT_TRUE(RedDots::HasUnclaimedMissions());
    Missions::ClaimMission(stageEnter);
    EXPECT_FALSE(RedDots::HasUnclaimedMissions());

    MissionInfo& claims = Game().DicMission.At(MissionTarget::DailyComplete);
    claims.Progress = Missions::BonusTiers().at(0)->MissionTargetValue;
    EXPECT_TRUE(RedDots::HasUnclaimedMissions());
    Missions::ClaimTier(0);
    EXPECT_FALSE(RedDots::HasUnclaimedMissions());
}

TEST_F(BattleTab, ThePassCountsOnlyReachedLevelsOfOwnedTracks) {
    EXPECT_TRUE(RedDots::HasUnclaimedAccountPass());
    Game().DicAccountPassClearInfo.At(1).FreeItemClaim = true;
    EXPECT_FALSE(RedDots::HasUnclaimedAccountPass());
    Game().AccountEpicPass = true;
    EXPECT_TRUE(RedDots::HasUnclaimedAccountPass());
    Game().DicAccountPassClearInfo.At(1).EpicItemClaim = true;
    EXPECT_FALSE(RedDots::HasUnclaimedAccountPass());

    // A level that an update adds to the table has no record yet, and its screen offers it all the same.
    Game().UserLevel = 2;
    Game().DicAccountPassClearInfo.Erase(2);
    EXPECT_TRUE(RedDots::HasUnclaimedAccountPass());
    // The season has its own levels and records.
    EXPECT_TRUE(RedDots::HasUnclaimedSeasonPass());
    Game().DicSeasonPassClearInfo[1].FreeItemClaim = true;
    EXPECT_FALSE(RedDots::HasUnclaimedSeasonPass());
}

TEST_F(BattleTab, AttendanceCountsOnlyDaysThatHaveComeAndAreOnTheBoard) {
    Game().AttendanceReceived.fill(true);
    Game().AttendanceReceived[2] = false;
    Time().SetAttendanceDay(2);
    EXPECT_FALSE(RedDots::HasUnclaimedAttendance());
    Time().SetAttendanceDay(3);
    EXPECT_TRUE(RedDots::HasUnclaimedAttendance());
    Game().AttendanceReceived[2] = true;
    Time().SetAttendanceDay(34);
    EXPECT_FALSE(RedDots::HasUnclaimedAttendance());

    // The days past the board and between the milestones have no reward to claim, and their flags stay unset.
    Game().AttendanceReceived.fill(false);
    std::fill_n(Game().AttendanceReceived.begin(), Attendance::BOARD_DAYS, true);
    Time().SetAttendanceDay(14);
    EXPECT_FALSE(RedDots::HasUnclaimedAttendance());
    Time().SetAttendanceDay(15);
    EXPECT_TRUE(RedDots::HasUnclaimedAttendance());
}

// Each dot of the battle tab beside its screen: lit while the screen has something to take, and out from the claim
// that takes the last of it, through the close and a change of tab. Every account has cleared stage 1.
TEST(LobbyDots, EachIsLitExactlyWhileItsScreenHasSomethingToTake) {
    struct Dot {
        const char* Name;
        const char* Setup;
        // Opens the screen and takes everything on it; the screen stays open where it does so by itself.
        const char* Claim;
        const char* Close;
    };
    constexpr const char* COLLECT = "tap UI_RewardPopup/BackgroundButton\ngone UI_RewardPopup\n";
    const Dot dots[] = {
        {"OfflineRewardButtonRedDotObject", "clock 600",
         "tap OfflineRewardButton\ntap ClaimButton\nwait UI_RewardPopup", COLLECT},
        {"MissionButtonRedDotObject", "mission StageEnter 2", "tap MissionButton\ntap UI_MissionItem[0]/GetButton",
         "tap UI_RewardPopup/BackgroundButton\ntap UI_MissionPopup/BackgroundButton"},
        {"AchievementButtonRedDotObject", "", "tap AchievementButton\ntap UI_AchievementItem[0]/GetButton",
         "tap UI_RewardPopup/BackgroundButton\ntap UI_AchievementPopup/BackgroundButton"},
        {"AccountPassButtonRedDotObject", "", "tap AccountPassButton\ntap UI_AccountPassItem[0]/FreePassRewardButton",
         "tap UI_RewardPopup/BackgroundButton\ntap UI_AccountPassPopup/BackButton"},
        {"SeasonPassButtonRedDotObject", "", "tap SeasonPassButton\ntap UI_SeasonPassItem[0]/FreePassRewardButton",
         "tap UI_RewardPopup/BackgroundButton\ntap UI_SeasonPassPopup/BackButton"},
        {"AttendanceCheckButtonRedDotObject", "", "tap AttendanceCheckButton\ntap Day1",
         "tap UI_RewardPopup/BackgroundButton\ntap UI_CheckOutPopup/BackgroundButton"},
        {"MailBoxButtonRedDotObject", "",
         "tap MailBoxButton\ntap UI_MailBoxItem[0]/MailBoxItemButton\nwait UI_RewardPopup",
         "tap UI_RewardPopup/BackgroundButton\ntap UI_MailBoxPopup/CloseButton"},
        {"GameRewardBoxRedDotObject", "wins 3", "tap GameRewardBoxButton\nwait UI_GachaResultsPopup",
         "run 2\ntap UI_GachaResultsPopup/ConfirmButton"},
        {"FirstClearRedDotObject", "reached 3", "tap FirstClearRewardButton", COLLECT},
        {"SecondClearRedDotObject", "reached 6\ntap FirstClearRewardButton\ntap UI_RewardPopup/BackgroundButton",
         "tap SecondClearRewardButton", COLLECT},
        {"ThirdClearRedDotObject",
         "reached 10\ntap FirstClearRewardButton\ntap UI_RewardPopup/BackgroundButton\n"
         "tap SecondClearRewardButton\ntap UI_RewardPopup/BackgroundButton",
         "tap ThirdClearRewardButton", COLLECT},
    };
    const auto play = [](const Dot& dot) {
        Playtest game;
        game.Execute(fmt::format("new-player Aria\ncleared 1\n{}\ntap ShopToggle\ntap BattleToggle", dot.Setup));
        game.Execute(fmt::format("wait {} 0", dot.Name));
        game.Execute(dot.Claim);
        game.Execute(fmt::format("gone {} 0", dot.Name));
        game.Execute(dot.Close);
        game.Execute(fmt::format("gone {0} 0\ntap ShopToggle\ntap BattleToggle\ngone {0} 0", dot.Name));
    };
    for (const Dot& dot : dots) {
        try {
            play(dot);
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(BattleTab, TheScoreDropsRemainders) {
    Game().TotalMonsterKillCount = 123456;
    Game().TotalEliteKillCount = 57;
    Game().TotalBossKillCount = 4;
    Game().DicStageClearInfo[7] = {.StageIndex = 7, .isClear = true};
    EXPECT_EQ(UI_BattlePopup::RankingTotal(), 12 + 5 + 4 + 7);
    // An answer may claim the most that a count can hold.
    Game().TotalBossKillCount = INT32_MAX;
    EXPECT_EQ(UI_BattlePopup::RankingTotal(), INT32_MAX);
}

} // namespace
