// What the ends of a run pay, and that they pay once.

#include "battle/BattleScreens.h"
#include "battle/ui/popups/UI_RunEndPopup.h"
#include "engine/widgets/RectTransform.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "playtest/BattleStaging.h"
#include "playtest/Playtest.h"
#include "state/GameManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Define;

// Start brings up a battle and empties the purse, a test then ends or continues the run through
// its screens, and FillAgain or DoubleTap repeats a step that must count only once.
class RunEnd : public testing::Test {
protected:
    // Gold, dia and items are emptied last, after a second of battle, so a later count is exactly
    // what the end of the run paid.
    void Start(int stage, StageType type = StageType::Main) {
        BattleStaging::Start(Play, stage, type);
        Play.Run(1);
        BattleStaging::Calm();
        Game().SetGold(0);
        Game().SetDia(0);
        Game().ItemDictionary = {};
    }

    static GameManager& Game() { return Managers::Game(); }
    // The cast is to a reference, so it throws if another popup lies on top, and the test fails
    // instead of filling the wrong screen.
    static void FillAgain() { dynamic_cast<UI_RunEndPopup&>(*Managers::UI().TopShownPopup()).SetInfo(); }

    // Both within one frame.
    void DoubleTap(std::string_view path) {
        // The centre is read once, before the first tap, so the second tap lands on the same pixel
        // even if the first has already closed the popup.
        Play.Run(1);
        const Vec2 pixel = RectTransform::Of(Play.WaitFor(path)).ScreenRect().Center();
        for (int tap = 0; tap < 2; ++tap) {
            Playtest::Point(InputEvent::Kind::PointerDown, pixel);
            Playtest::Point(InputEvent::Kind::PointerUp, pixel);
        }
        Play.Run(0.2f);
    }

    Playtest Play{{.Scene = ""}};
};

// The popup is filled twice, and a second payment would make the gold 1000 instead of 500.
// Likewise a second tap that counted would move the run from stage 4 to 6.
TEST_F(RunEnd, AWinPaysAndMovesOnOnce) {
    Start(4);
    Game().CurrentStage.ClearReward_Gold = 500;
    BattleScreens::ShowResult();
    FillAgain();
    Play.Execute("expect ResultGoldValueText 500\nwait UI_MaterialItem[1] 0\ngone UI_MaterialItem[2] 0");
    EXPECT_EQ(Game().Gold(), 500);
    EXPECT_EQ(Game().ItemCount(ID_RANDOM_SCROLL), 4);
    DoubleTap("ConfirmButton");
    EXPECT_EQ(Game().CurrentStage.StageIndex, 5);
}

TEST_F(RunEnd, ASuperChallengeGrantsWhatItShowsAndClearsOnlyItself) {
    Start(5, StageType::CahallageSuper);
    auto& stage = Game().CurrentStageChallengeSuper;
    stage.ClearReward_Gold = 700;
    stage.ClearReward_Dia = 30;
    stage.StageClearRewardItemId = {ID_DNA, ID_GOLD_KEY};
    stage.StageClearRewardItemValue = {3, 2};
    BattleScreens::ShowResult();
    Play.Execute("expect ResultGoldValueText 700");
    EXPECT_EQ((std::array{Game().Gold(), Game().Dia(), Game().ItemCount(ID_DNA), Game().ItemCount(ID_GOLD_KEY)}),
              (std::array{700, 30, 3, 2}));
    // The clear is noted in the super challenges' own records, while the highest cleared main
    // stage stays at 0.
    EXPECT_TRUE(Game().DicStageClearSuperInfo.At(stage.StageIndex).isClear);
    EXPECT_EQ(Game().GetMaxStageClear(), 0);
}

// Its dia is listed all the same, at 0. A reward of no material has nothing to show.
TEST_F(RunEnd, AChallengeWithoutItemsPaysOnlyGold) {
    Start(1, StageType::ChallengeMain);
    auto& stage = Game().CurrentStageChallengeMain;
    stage.StageClearRewardItemId = stage.ClearReward_Dia = 0;
    BattleScreens::ShowResult();
    Play.Execute("expect UI_MaterialItem/ItemCountValueText 0\ngone UI_MaterialItem[1] 0\ngone NoRewardObject 0");
    EXPECT_EQ(Game().Gold(), stage.ClearReward_Gold);
    // The dictionary must have no entry at all, so a reward with item id 0 may not leave even a
    // count of zero behind.
    EXPECT_TRUE(Game().ItemDictionary.empty());
    EXPECT_TRUE(Game().DicStageClearInfo.At(stage.StageIndex).isClear);
}

TEST_F(RunEnd, ALossGrantsTheGoldItShowsOnceAndKeepsABetterRecord) {
    Start(3);
    Game().BattleWaveIndex() = 4;
    Game().ContinueInfo.KillCount = 25;
    // The run ends at wave index 4, below this record of 6, so the record has to stand. The gold
    // would be 10 if the second filling paid again.
    Game().DicStageClearInfo.At(3).MaxWaveIndex = 6;
    Game().GameOver();
    FillAgain();
    Play.Execute("expect GameoverGoldValueText 5\nexpect UI_MaterialItem[1]/ItemCountValueText 5");
    EXPECT_EQ(Game().Gold(), 5);
    EXPECT_EQ(Game().DicStageClearInfo.At(3).MaxWaveIndex, 6);
}

TEST_F(RunEnd, ALostChallengeShowsItsOwnStageAndWaveAndPaysNothing) {
    Start(3, StageType::ChallengeMain);
    Game().BattleWaveIndex() = 5;
    Game().GameOver();
    // Wave indices count from zero, so index 5 is shown as wave 6. The main stage of the same
    // number keeps its record of 0.
    Play.Execute("expect GameoverLastWaveValueText 6\nexpect GameoverGoldValueText 0\nexpect GameoverStageValueText " +
                 Managers::GetText(Game().CurrentStageChallengeMain.StageName));
    EXPECT_EQ(Game().Gold(), 0);
    EXPECT_EQ(Game().DicStageClearInfo.At(3).MaxWaveIndex, 0);
}

// Of three keys two must be left, as a second tap that counted would leave one. The advertisement
// is counted the same way, by a mission progress of 1 and not 2.
TEST_F(RunEnd, TwoQuickTapsSpendOneKeyOrOneAdvertisement) {
    Start(2);
    Game().ItemDictionary[ID_BRONZE_KEY] = 3;
    BattleScreens::ShowContinue();
    DoubleTap("ContinueButton");
    EXPECT_EQ(Game().ItemCount(ID_BRONZE_KEY), 2);

    Game().AdsPass = true;
    BattleScreens::ShowContinue();
    DoubleTap("ADContinueButton");
    EXPECT_EQ(Game().RebirthCountAds, 0);
    EXPECT_EQ(Game().DicMission.At(MissionTarget::ADWatchIng).Progress, 1);
}

TEST_F(RunEnd, ACoveredBossWarningStillLeavesTheStack) {
    Start(2);
    BattleScreens::ShowBossWarning({});
    Managers::UI().ShowPopupUI<UI_Popup>("UI_PausePopup");
    // The warning has four seconds to run out beneath the pause popup, and Resume then closes the
    // latter. A count of 1 would mean that the warning stayed on the stack.
    Play.Execute("run 4\ntap ResumeButton");
    EXPECT_EQ(Managers::UI().GetPopupCount(), 0);
}

} // namespace
