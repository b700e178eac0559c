#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "bench/Bench.h"
#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/window/Snapshots.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Autoplayer.h"
#include "state/GameManager.h"

namespace {

constexpr int BATTLES = 20;
constexpr int REPEATED_STAGE = 2;
constexpr float SHORT_FIGHT_SECONDS = 20;
constexpr double PAINTED_EVERY_SECONDS = 2;
constexpr int BOSS_WAIT_STEPS = 100;

bool HasBoss() {
    bool found = false;
    Managers::Object().Monsters.ForEach(
        [&](const MonsterController& monster) { found |= monster.ObjectType == Define::ObjectType::Boss; });
    return found;
}

// From the lobby by the start button, and back by the result's, with the bot playing for so many seconds. Then the
// rest of the run is skipped to a slain boss; each is won, so that each takes the same way back. A popup may hold the
// boss back, and is closed unanswered until it has come; a slain boss's bullets fly on, so the player is healed first.
// Now and then the picture is painted, so that the textures in sight are held as a window holds them.
void PlayFromLobby(Playtest& game, float seconds) {
    game.Tap("GameStartButton");
    game.WaitFor("PauseButton");
    Autoplayer bot(game);
    double painted = Clock::RealTime();
    Autoplayer::Outcome outcome = bot.Play(seconds, [&] {
        if (Clock::RealTime() - painted >= PAINTED_EVERY_SECONDS) {
            painted = Clock::RealTime();
            Snapshots::Take();
        }
        return false;
    });
    if (outcome == Autoplayer::Outcome::Stopped) {
        game.Execute("wave 99\n wait UI_Boss_Maching_Popup 0\n gone UI_Boss_Maching_Popup 4\n run 1.2");
        for (int step = 0; step < BOSS_WAIT_STEPS && !HasBoss(); ++step) {
            Managers::UI().CloseAllPopupUI();
            game.Execute("run 0.1");
        }
        game.Execute("player health 100000\n slay");
        outcome = bot.Play();
    }
    if (outcome != Autoplayer::Outcome::Won)
        Playtest::Fail("the bot lost a battle of the measurement");
    game.Tap("UI_GameResultPopup/ConfirmButton");
    game.Execute("settle");
}

} // namespace

// One launch of a new player: a whole battle by the bot, and then the same stage again and again. What is left after
// a battle should be as much after the last as after the second. The repeated battles are dealt the same draws: a
// picture is packed into its atlas page the first time that it is drawn, and that page is copied to the display the
// first time that it is in sight, so a hand of cards that no battle before had shown would add a page for good. That
// is the picture cache filling up, bounded by the game's pictures, and says nothing about what a battle leaves.
BENCH("memory") {
    Bench::ForgetPeak();
    Playtest game;
    game.Execute(fmt::format("new-player Keeper\n give {} {}", Define::ID_STAMINA, 10 * BATTLES));
    PlayFromLobby(game, Autoplayer::MAX_SECONDS);
    Bench::Report("peak_rss_mb", Bench::PeakResidentMegabytes());

    std::vector<double> after;
    for (int battle = 2; battle <= BATTLES; ++battle) {
        Managers::Game().CurrentStage = Managers::Data().StageDic.At(REPEATED_STAGE);
        Random::Seed(game.Setup.Seed);
        PlayFromLobby(game, SHORT_FIGHT_SECONDS);
        after.push_back(Bench::ResidentMegabytes());
    }
    Bench::Report("memory.rss_after_battle_2_mb", after.front());
    Bench::Report("memory.rss_after_battle_20_mb", after.back());
    Bench::Report("memory.growth_2_to_20_mb", after.back() - after.front());
}
