/*
 * Checks what passing time gives a player: stamina, new days and offline rewards. Two clocks
 * matter: WallClock, moved by Advance or SetLocalTime, and game time, moved by RunSeconds, which
 * drives the loop that Time().Init starts. A test sets a stored time or countdown, moves one or
 * both clocks and compares the result. A stamina point takes 300 seconds, and recharging stops at
 * 50.
 */
#include "support/GameFixture.h"

using namespace Define;
using testing::ElementsAre;

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

struct TimeTest : GameFixture {
    static void StartNextDay() {
        WallClock::Advance(25 * HOUR);
        Time().CheckAttendance();
    }

    static int Progress(MissionTarget target) { return Game().DicMission.At(target).Progress; }

    const Data::OfflineRewardData Row{
        .Reward_Gold = 120, .Reward_Exp = 60, .FastReward_Scroll = 3, .FastReward_Box = 10};
};

TEST_F(TimeTest, OneLoopRechargesStaminaAndNoticesTheNewDay) {
    Game().SetStamina(49);
    Time().Init();
    // A second Init must not start a second loop, which would run the countdown down twice as fast
    // and pay the point before 299.5 seconds are over.
    Time().Init();
    WallClock::Advance(25 * HOUR);
    // Takes the 25 hours away out of the stamina sum, so that only the loop's own 300 seconds can
    // add the point.
    Time().SetLastGeneratedStaminaTime(WallClock::Now());
    RunSeconds(59.5f);
    EXPECT_EQ(Time().AttendanceDay(), 1);
    RunSeconds(240);
    EXPECT_EQ(Time().AttendanceDay(), 2);
    EXPECT_EQ(Game().Stamina(), 49);
    RunSeconds(1);
    EXPECT_EQ(Game().Stamina(), 50);
    EXPECT_EQ(Time().StaminaTime(), 300);
    RunSeconds(301);
    EXPECT_EQ(Game().Stamina(), 50);
}

TEST_F(TimeTest, StaminaCatchesUpOnTheTimeAway) {
    // 23 minutes are 1380 seconds, which pay 4 points and restart the countdown at 300; the 180
    // left over are not taken off it. 3 minutes pay none and leave 300 - 180 = 120. Stamina above
    // 50 is kept, a clock set back pays nothing, and a negative value ends at 0.
    const struct {
        int MinutesAway, Before, After, Countdown;
    } cases[] = {{23, 10, 14, 300}, {23, 48, 50, 300},   {3, 10, 10, 120},
                 {23, 70, 70, 0},   {-600, 10, 10, 300}, {23, INT32_MIN, 0, 300}};
    for (const auto& test : cases) {
        // As a save file may hold it.
        static_cast<GameData&>(Game()).Stamina = test.Before;
        Time().SetLastGeneratedStaminaTime(WallClock::Now());
        WallClock::Advance(test.MinutesAway * MINUTE);
        Time().CalcOfflineStamina();
        EXPECT_EQ(Game().Stamina(), test.After) << test.MinutesAway;
        EXPECT_EQ(Time().StaminaTime(), test.Countdown) << test.MinutesAway;
    }
}

TEST_F(TimeTest, TimeSpentAtFullStaminaRefundsNothing) {
    WallClock::Advance(5 * HOUR);
    for (int battle = 0; battle < 2; ++battle) {
        Game().AddStamina(-GAME_PER_STAMINA);
        WallClock::Advance(3 * MINUTE);
        Time().CalcOfflineStamina();
        // The five hours at full count for nothing. The first battle leaves 47 after 3 minutes; at
        // the second check 6 minutes have passed since stamina left full, so one point comes back:
        // 47 - 3 + 1 = 45.
        EXPECT_EQ(Game().Stamina(), battle == 0 ? 47 : 45);
    }
}

// The device sleeps with the game open: the wall clock moves on, the game's time does not.
TEST_F(TimeTest, TheLoopPaysTheTimeThatTheWallClockRanAhead) {
    // 8 hours would pay 96 points but stop at 50. 4 minutes fall short of a point and leave 300 -
    // 240 = 60. At full stamina the hour is ignored and only the second that was run shows, as
    // 299.
    const struct {
        int MinutesAhead, Before, After, Countdown;
    } cases[] = {{8 * 60, 6, 50, 300}, {23, 10, 14, 300}, {4, 10, 10, 60}, {60, 50, 50, 299}};
    Time().Init();
    for (const auto& test : cases) {
        Game().SetStamina(test.Before);
        Time().SetLastGeneratedStaminaTime(WallClock::Now());
        Time().SetStaminaTime(STAMINA_RECHARGE_INTERVAL);
        WallClock::Advance(test.MinutesAhead * MINUTE);
        RunSeconds(1);
        EXPECT_EQ(Game().Stamina(), test.After) << test.MinutesAhead;
        EXPECT_EQ(Time().StaminaTime(), test.Countdown) << test.MinutesAhead;
    }
    // A point that falls due between the sign-in and the lobby does not wipe out those of the time away.
    Game().SetStamina(10);
    Time().SetLastGeneratedStaminaTime(WallClock::Now());
    WallClock::Advance(HOUR);
    Time().SetStaminaTime(0.5f);
    RunSeconds(1);
    Time().CalcOfflineStamina();
    // An hour is 12 points, paid once: 10 + 12 = 22.
    EXPECT_EQ(Game().Stamina(), 22);
}

TEST_F(TimeTest, OnlyALaterDateIsANewDay) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"2027-03-05T00:00:00", "2027-03-05T23:59:59", 0}, {"2027-03-05T12:00:00", "2027-04-05T12:00:00", 1},
        {"2027-03-05T12:00:00", "2028-03-05T12:00:00", 1}, {"2027-02-28T23:59:59", "2027-03-01T00:00:00", 1},
        {"2027-12-31T23:59:59", "2028-01-01T00:00:00", 1}, {"2027-03-05T12:00:00", "2027-03-04T12:00:00", 0},
    };
    for (const auto& [login, now, days] : cases) {
        SetLocalTime(login);
        Time().SetLastLoginTime(WallClock::Now());
        Time().SetAttendanceDay(1);
        SetLocalTime(now);
        Time().CheckAttendance();
        Time().CheckAttendance();
        EXPECT_EQ(Time().AttendanceDay(), 1 + days) << login << " to " << now;
    }
}

TEST_F(TimeTest, ADayRenewsTheDailyThingsAndEverySeventhTheWeeklyOnes) {
    Time().SetAttendanceDay(5);
    Game().AddMissionProgress(MissionTarget::StageEnter);
    Game().RemainsStaminaByDia = Game().GoldCountAds = 0;
    Game().DicDailyShopMaterialData.First().IsSoldOut = true;
    // Day 5 becomes 6, which renews only the daily things; the later call makes it 7, when the
    // weekly ones follow.
    StartNextDay();
    Relaunch();
    EXPECT_THAT((std::array{Game().RemainsStaminaByDia, Game().GoldCountAds}), ElementsAre(3, 1));
    EXPECT_EQ(Progress(MissionTarget::StageEnter), 0);
    EXPECT_EQ(Progress(MissionTarget::Weekly_StageEnter), 1);
    for (const auto& [id, offer] : Game().DicDailyShopMaterialData)
        EXPECT_TRUE(!offer.IsSoldOut && id != ID_BOOTS_SCROLL);

    StartNextDay();
    EXPECT_EQ(Progress(MissionTarget::Weekly_StageEnter), 0);
}

TEST_F(TimeTest, AttendanceWrapsAfterDay34) {
    Time().SetAttendanceDay(33);
    Game().AttendanceReceived.fill(true);
    StartNextDay();
    EXPECT_THAT(Game().AttendanceReceived, testing::Each(true));
    StartNextDay();
    EXPECT_EQ(Time().AttendanceDay(), 1);
    EXPECT_THAT(Game().AttendanceReceived, testing::Each(false));
}

TEST_F(TimeTest, OfflineRewardsAccrueForADayAtMost) {
    std::vector<int> shown;
    Time().OnRewardGiven.Subscribe(nullptr, [&](const auto&, const auto& counts) { shown = counts; });
    const auto claimAfter = [&](int seconds) {
        WallClock::Advance(seconds);
        Time().GiveOfflineReward(Row).Result();
        return shown;
    };
    // 30 hours are cut to 24, so the gold is 24 * 120 = 2880.
    EXPECT_THAT(claimAfter(30 * HOUR), ElementsAre(2880, 1440, 72, 48));
    // 119 seconds count as one whole minute, worth 120 / 60 = 2 gold. The claim before has moved
    // the starting point, so its hours are not paid again.
    EXPECT_THAT(claimAfter(2 * MINUTE - 1), ElementsAre(2, 1, 0, 0));
    EXPECT_THAT(claimAfter(-5 * HOUR), ElementsAre(0, 0, 0, 0));
    Time().GiveFastOfflineReward(Row);
    EXPECT_THAT(shown, ElementsAre(600, 300, 15, 10));

    Relaunch();
    EXPECT_EQ(Game().Gold(), 1000000 + 2880 + 2 + 600);
    EXPECT_EQ(Game().UserTotalExp, 1440 + 1 + 300);
    EXPECT_EQ(Game().ItemCount(ID_RANDOM_SCROLL), 72 + 15);
    EXPECT_EQ(Game().OwnedEquipments.size(), 6u + 48 + 10);
    EXPECT_THAT((std::array{Game().OfflineRewardCount, Game().FastRewardCount}), ElementsAre(3, 1));
    // Three timed claims, even the one that paid nothing, and the fast one.
    EXPECT_EQ(Progress(MissionTarget::Weekly_OfflineRewardGet), 4);
}

} // namespace
