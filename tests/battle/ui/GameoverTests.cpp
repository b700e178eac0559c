// What the confirmation of a lost run leaves to resume.

#include "framework/Managers.h"
#include "playtest/BattleStaging.h"
#include "playtest/Playtest.h"
#include "state/GameManager.h"

#include <gtest/gtest.h>

namespace {

// The same wave number goes into all three saved runs, so what differs afterwards comes from the
// popup's confirm button alone. The two main runs fall back to 0, which leaves nothing to resume,
// while the super challenge must still hold its 3.
TEST(Gameover, TheConfirmationEndsTheMainRunsAndKeepsTheSuperChallenge) {
    Playtest play{{.Scene = ""}};
    BattleStaging::Start(play, 2);
    play.Run(1);
    BattleStaging::Calm();
    GameManager& game = Managers::Game();
    for (ContinueData* run : {&game.ContinueInfo, &game.ContinueChallengeMainInfo, &game.ContinueChallengeSuperInfo})
        run->WaveIndex = 3;

    game.GameOver();
    play.Execute("tap UI_GameoverPopup/ConfirmButton\nsettle");
    EXPECT_EQ(game.ContinueInfo.WaveIndex, 0);
    EXPECT_EQ(game.ContinueChallengeMainInfo.WaveIndex, 0);
    EXPECT_EQ(game.ContinueChallengeSuperInfo.WaveIndex, 3);
}

} // namespace
