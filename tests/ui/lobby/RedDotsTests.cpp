#include "ui/lobby/lobby/RedDots.h"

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
