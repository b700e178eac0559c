#include "ui/lobby/lobby/RedDots.h"

#include "support/GameFixture.h"
#include "ui/lobby/lobby/UI_BattlePopup.h"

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
