// What the scenarios cannot reach by tapping: claims that no button offers, and answers that come late.

#include "engine/core/Strings.h"
#include "engine/http/Http.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Toggle.h"
#include "framework/ui/UI_EventHandler.h"
#include "playtest/Playtest.h"
#include "support/GameFixture.h"
#include "ui/lobby/progression/achievements/Achievements.h"
#include "ui/lobby/progression/idle/IdleRewards.h"
#include "ui/lobby/progression/missions/Missions.h"

#include <cstdlib>

using Define::MissionTarget;
using Define::MissionType;

namespace {

// Calls the claims directly on the small tables, with no screen between, so that a claim can be
// tried when its button would not be shown.
class Claims : public GameFixture {
protected:
    // Puts a mission that pays 10 dia into the table, replacing a row with the same id. The inner
    // braces fill the part that the row shares with other goals, then come the id and the type.
    static const Data::MissionData& AddMission(int id, MissionType type, MissionTarget target, int goal) {
        return Tables().MissionDataDic[id] = {{"", target, goal, Define::ID_DIA, 10}, id, type};
    }
};

TEST_F(Claims, AMissionPaysSeasonPointsOnceAndNeverWithoutARecord) {
    // A goal of 0 is met by any record, so only the missing record can hold the first claim back.
    const auto& mission = AddMission(1, MissionType::Daily, MissionTarget::BossKill, 0);
    Game().DicMission.Erase(MissionTarget::BossKill);
    Missions::ClaimMission(mission);
    EXPECT_EQ(Game().ItemCount(Define::ID_SEASONPASS), 0);

    // A fresh record has progress 0, which meets the goal. The first claim pays and counts once
    // towards DailyComplete; the second adds to neither.
    Game().DicMission[MissionTarget::BossKill] = {};
    Missions::ClaimMission(mission);
    Missions::ClaimMission(mission);
    EXPECT_EQ(Game().ItemCount(Define::ID_SEASONPASS), 10);
    EXPECT_EQ(Missions::Progress(MissionTarget::DailyComplete), 1);
}

TEST_F(Claims, ATierPaysOnceAndOnlyAfterThoseBelowItHaveOpened) {
    int id = 0;
    // The goals are out of order on purpose: with a progress of 2, the last tier has reached its
    // goal while the middle one, at 5, has not.
    for (int goal : {1, 5, 2})
        AddMission(++id, MissionType::DailyBonus, MissionTarget::DailyComplete, goal);
    Game().DicMission[MissionTarget::DailyComplete].Progress = 2;
    // Enough to open every tier if the weekly counter were read in place of the daily one.
    Game().DicMission[MissionTarget::WeeklyComplete].Progress = 9;
    Game().SetDia(0);
    // Tier 0 pays its 10 dia, then nothing the second time. Tier 1 is short of its goal, tier 2 is
    // held back by tier 1 although its own goal is met, and tier 3 does not exist.
    for (size_t tier : {0, 0, 1, 2, 3})
        Missions::ClaimTier(tier);
    EXPECT_EQ(Game().Dia(), 10);
    EXPECT_FALSE(Missions::HasAnyToClaim());
}

TEST_F(Claims, AnAchievementPaysOnceItsCounterIsThere) {
    const Data::AchievementData& step = Game().Achievements.front();
    EXPECT_FALSE(Achievements::ClaimStep(step));
    // Raises the counter that this first step reads exactly to its target, which is enough for the
    // claim.
    Game().TotalBossKillCount = step.MissionTargetValue;
    EXPECT_TRUE(Achievements::ClaimStep(step));
    EXPECT_FALSE(Achievements::ClaimStep(step));
}

TEST_F(Claims, IdleRewardsNeedARowAndAUseLeft) {
    // Without a row there is nothing to pay out, so the claims must neither take stamina nor use
    // up a try.
    Tables().OfflineRewardDataDic = {};
    Time().SetLastRewardTime(WallClock::Now() - std::chrono::minutes(10));
    Game().SetStamina(100);
    Game().SetGold(0);
    const auto claimEverything = [] {
        // Five rounds are more than any of the three claims allows, so the totals below also show
        // where each one stops.
        for (int tries = 0; tries < 5; ++tries) {
            IdleRewards::ClaimOffline();
            IdleRewards::ClaimFastForStamina();
            IdleRewards::ClaimFastForAd();
        }
    };
    claimEverything();
    EXPECT_EQ(Game().Stamina(), 100);

    Tables().OfflineRewardDataDic[0] = {.Reward_Gold = 600};
    claimEverything();
    // Offline time pays once, 100 for ten minutes at 600 an hour. The fast claims pay five hours
    // each, 3000 gold, three times for stamina and once for an ad: 12100 in all. The sum also
    // shows that the earlier round without a row used up no claim.
    EXPECT_EQ(Game().Gold(), 100 + (3 + 1) * 5 * 600);
    // Three paid claims at 15 stamina leave 55.
    EXPECT_EQ(Game().Stamina(), 100 - 3 * 15);
}

TEST_F(Claims, TheOfflineAmountsAreListedOnlyAfterTheTenthMinute) {
    Tables().OfflineRewardDataDic[0] = {.Reward_Gold = 600};
    Time().SetLastRewardTime(WallClock::Now() - std::chrono::minutes(10));
    EXPECT_TRUE(IdleRewards::CanClaimOffline());
    EXPECT_FALSE(IdleRewards::ShowsOfflineAmounts());
    // One second past the tenth minute. At exactly ten minutes the claim is already open while the
    // amounts are still held back.
    Time().SetLastRewardTime(WallClock::Now() - std::chrono::seconds(601));
    EXPECT_TRUE(IdleRewards::ShowsOfflineAmounts());
}

// Every reward that an account has won is offered on its chain's row, one after the other, before the goal that
// follows; the dot goes out with the last of them.
TEST(Achievements, EachChainOffersWhatItHasWonBeforeItsNextGoal) {
    // What one row of the achievement list must show: the rewards to claim in order, then the goal
    // left standing. Won may be empty, and then only the goal is checked.
    struct Chain {
        int Row;
        // Claimed one after the other, with the dia that each pays.
        std::vector<std::pair<std::string, int>> Won;
        std::string Goal;
    };
    // Steps is a script that brings a new player to the state under test; only the chains named
    // here are checked row by row.
    struct Account {
        const char* Name;
        const char* Steps;
        std::vector<Chain> Chains;
    };
    // The first day counts as a login, so "days 1" reaches the step for 2 days and "days 2" also
    // the one for 3, which leaves two rewards waiting on the same row.
    const Account accounts[] = {
        {"the first win",
         "new-player Aria\ntap GameStartButton\nwait PauseButton\nrun 1\ncalm\nwave 99\n"
         "gone UI_Boss_Maching_Popup 4\nrun 1.2\nslay\ntap UI_GameResultPopup/ConfirmButton\nsettle",
         {{0, {{"Clear stage 1", 50}}, "Clear stage 3"},
          {8, {{"Defeat a boss", 50}}, "Defeat 5 bosses"},
          {7, {}, "Defeat 3 elites"}}},
        {"day 2 of the login chain",
         "new-player Aria\ncleared 1\ndays 1",
         {{5, {{"Log in on 2 days", 50}}, "Log in on 3 days"}, {0, {{"Clear stage 1", 50}}, "Clear stage 3"}}},
        {"two steps of one chain",
         "new-player Aria\ncleared 1\ndays 2",
         {{5, {{"Log in on 2 days", 50}, {"Log in on 3 days", 75}}, "Log in on 5 days"},
          {0, {{"Clear stage 1", 50}}, "Clear stage 3"}}},
    };
    // The dot must be lit before the screen opens. Each claim is made on the same row, which has
    // to move on to the next name by itself; at the end the screen is opened again to see that no
    // claim comes back.
    const auto play = [](const Account& account) {
        // A new game for each account, so that no progress carries over to the next.
        Playtest game;
        game.Execute(account.Steps);
        game.Execute("wait AchievementButtonRedDotObject 0\ntap AchievementButton");
        for (const Chain& chain : account.Chains) {
            const std::string row = fmt::format("UI_AchievementItem[{}]", chain.Row);
            for (const auto& [name, dia] : chain.Won)
                game.Execute(fmt::format("expect {0}/NameValueText {1}\ntap {0}/GetButton\n"
                                         "expect UI_RewardPopup/ItemCountValueText {2}\n"
                                         "tap UI_RewardPopup/BackgroundButton\ngone UI_RewardPopup",
                                         row, name, dia));
            // The next goal is shown without a button, since it has not been reached.
            game.Execute(fmt::format("expect {0}/NameValueText {1}\ngone {0}/GetButton 0", row, chain.Goal));
        }
        game.Execute("gone UI_AchievementPopup/GetButton 0\ntap UI_AchievementPopup/BackgroundButton\n"
                     "gone AchievementButtonRedDotObject 0\ntap AchievementButton\n"
                     "gone UI_AchievementPopup/GetButton 0");
    };
    for (const Account& account : accounts) {
        // A failed script step throws; caught here, it is reported under the account's name and
        // the remaining accounts still run.
        try {
            play(account);
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << account.Name << ": " << error.what();
        }
    }
}

// The server hears of a claim at once, so it hears of the reward at once too: a game ended before its reward panel is
// closed would otherwise leave the day claimed and the dia never paid.
TEST(Rewards, AClaimOutlivesAGameKilledBeforeItsPanelCloses) {
    // Both games use this folder, so it is declared first and outlives them.
    const TemporaryFolder folder;
    Playtest::Options options;
    options.Launch.DataFolder = folder.Path();
    int dia = 0;
    {
        Playtest game(options);
        game.Execute("new-player Aria\ncleared 1\ntap AttendanceCheckButton\ntap Day1\nwait UI_RewardPopup\nrun 1");
        // Read while the panel is still open; the second game must find the same balance.
        dia = Managers::Game().Dia();
        // Gone without the orderly quit, the reward panel still open.
    }
    // Starts over the same folder, so it knows only what was stored before the first game went
    // away.
    Playtest game(options);
    game.Execute(
        fmt::format("sign-in\nstate /Dia {}\ntap AttendanceCheckButton\nwait Day1/ClearRewardCompleteObject", dia));
}

// Each milestone of the attendance board, its cell and its caption, stands apart from the others, and the words of the
// board fit, in every language.
TEST(Attendance, TheMilestonesStandApartInEveryLanguage) {
    Playtest game;
    game.Execute("new-player Aria\ncleared 1");
    for (const char* language : {"Korean", "English", "Japanese", "SimplifiedChinese", "TraditionalChinese", "French",
                                 "Spanish", "Vietnamese", "Indonesian", "Thai"}) {
        game.Execute(fmt::format("restart language {}\nsign-in\ntap AttendanceCheckButton\nrun 0.5\nfits", language));
        // Each entry holds the cell's rectangle first and its caption's second, measured on screen
        // after the restart in this language.
        std::vector<std::array<Rect, 2>> milestones;
        for (const char* place : {"First", "Second", "Third"}) {
            Node& cell = *Playtest::Find(fmt::format("MilestoneTrack/{}ClearRewardButton", place));
            milestones.push_back(
                {{RectTransform::Of(cell).ScreenRect(), RectTransform::Of(cell.Require("CaptionText")).ScreenRect()}});
        }
        // Only different milestones are compared, each pair once with all four combinations of
        // cell and caption. A cell may therefore touch its own caption.
        for (size_t i = 0; i < milestones.size(); ++i)
            for (size_t j = i + 1; j < milestones.size(); ++j)
                for (const Rect& one : milestones[i])
                    for (const Rect& other : milestones[j])
                        EXPECT_FALSE(one.Overlaps(other)) << language << ": milestones " << i << " and " << j;
    }
}

TEST(Ranking, AnAnswerForAnotherBoardLeavesTheOwnRankAlone) {
    Playtest game;
    game.Execute("new-player Aria\ncleared 1\ntap Button_Ranking\nexpect MyRankingText 1");
    // Set only after the real rank 1 is on screen, so that any later change must come from these
    // answers.
    World::Get<Http>().Responder = [](const HttpRequest& request) -> HttpResponse {
        // Must come before the broader test below, which this address would also pass and so be
        // answered with a rank.
        if (Strings::Contains(request.Url, "userranking?type=MonsterKill"))
            return {};
        const bool isOwnRank = Strings::Contains(request.Url, "userranking");
        return {HttpResult::Success, 200, "", isOwnRank ? "7" : R"({"success":true,"rankerDatas":[]})"};
    };
    // The hunting board's request gets no usable answer, and the error reported for it is expected
    // here.
    game.Allow("CoSendWebRequest Failed");
    // Both toggles are switched without a frame run between them, so the first board's answer can
    // arrive when the second is already chosen. Its 7 must not appear as the rank there.
    for (const char* toggle : {"Powoer_Rankgin_Toggle", "Hunting_Ranking_Toggle"})
        Playtest::Find(toggle)->Get<Toggle>()->SetIsOn(true);
    // The level board's rank comes last, and the hunting board's never: the rank shown before stays.
    game.Execute("run 1\nexpect MyRankingText 1\nwait Hunting_Ranking_ScrollView/EmptyObject 0");
}

TEST(Mail, TheOperatorsMailPaysOnceHoweverOftenItIsTapped) {
    // A data folder of its own keeps the game on today's date, by which the operator's program dates the mail.
    const TemporaryFolder folder;
    Playtest::Options options;
    options.Launch.DataFolder = folder.Path();
    Playtest game(options);
    game.Execute("new-player Aria\ncleared 1");
    // The operator's program works on the server folder inside this game's own data folder, which
    // is how the mail reaches the account being played. The quotes keep paths with spaces whole.
    const std::string command = fmt::format("'{}' mail --data '{}' aria --title Keys --item 50203 --count 4",
                                            (options.Launch.ContentFolder.parent_path() / "duskring-server").string(),
                                            (folder.Path() / "server").string());
    // Without the mail the later steps would only fail on a missing row.
    ASSERT_EQ(std::system(command.c_str()), 0);

    game.Execute("tap MailBoxButton\nexpect UI_MailBoxItem[0]/MailBoxItemTitleText Keys");
    // Raising the handler directly lets the second tap reach the button even if a panel has opened
    // over it.
    for (int taps = 0; taps < 2; ++taps)
        UI_EventHandler::Of(game.WaitFor("UI_MailBoxItem[0]/MailBoxItemButton")).OnClickHandler.Raise();
    // Two taps still give 4 of the item, and the restart shows that both the count and the claimed
    // mark were stored.
    game.Execute("wait UI_RewardPopup\nrun 1\nstate /ItemDictionary/50203 4\n"
                 "restart\nsign-in\ntap MailBoxButton\nwait UI_MailBoxItem[0]/MailBoxItemClaimed\n"
                 "state /ItemDictionary/50203 4");
}

} // namespace
