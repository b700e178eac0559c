/*
 * Plays a number of random steps, each of which disturbs the game, gives it one random input and
 * then checks it. Disturbances depend on where the game is, battle or lobby, while the clock and
 * the server are disturbed anywhere. Random choices come from one stream seeded by the game's, so
 * adding, removing or reordering a draw changes the rest of a replay. Audits restart the game, and
 * the time limits are then measured afresh.
 */
#include "playtest/monkey/Monkey.h"

#include "battle/creatures/PlayerController.h"
#include "battle/drops/Drops.h"
#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/http/Http.h"
#include "framework/Managers.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Autoplayer.h"
#include "playtest/monkey/Accounts.h"
#include "server/Admin.h"
#include "state/AdsManager.h"
#include "state/GameManager.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

namespace {

// Longer than a sign-in takes on the slowest server.
constexpr double LONGEST_WAIT_SECONDS = 60;
// Counted in steps rather than seconds, because a popup can be tapped, unlike the things that can
// only be waited for.
constexpr int MOST_STEPS_IN_A_POPUP = 600;

bool IsFighting() {
    const GameManager& state = Managers::Game();
    return state.Player && state.CurrentMap && !state.IsGameEnd && Clock::TimeScale() > 0 &&
           !Managers::Scene().IsChangingScene();
}

// What the player can only wait for, if there is such a thing now.
const char* Awaited() {
    UIManager& screens = Managers::UI();
    if (Managers::Scene().IsChangingScene())
        return "a change of scene";
    if (Managers::Ads().IsShowing())
        return "an advertisement";
    // A paused game with a popup or the soul shop open is not a wait, since a tap can end it.
    if (Clock::TimeScale() == 0 && !screens.TopShownPopup() && !screens.IsActiveSoulShop())
        return "a pause with no popup";
    for (const char* sign : {"BusyObject", "SigningInObject"})
        if (screens.Root().Find(sign, false))
            return sign;
    return "";
}

} // namespace

// The fingers' seed is drawn from the monkey's own stream, so that stream must stay declared
// before them in the class.
Monkey::Monkey(Playtest& game) : _game(game), _random(Random::Stream().Next()), _fingers(game, _random.Next()) {
    // Left at its default of 0, this would count all the real time before the monkey began as time
    // without anything to tap.
    _fingers.LastReachTime = Clock::RealTime();
}

void Monkey::Play(int steps) {
    try {
        for (_step = 1; _step <= steps; ++_step)
            Step();
        // The counter has passed the last step by now: after 100 steps, a failure in this closing
        // audit is reported as step 101.
        Audit();
    } catch (const std::exception& error) {
        Playtest::Fail("step {}: {}\nlast in sight: {}", _step, error.what(), fmt::join(_inSight, ", "));
    }
}

void Monkey::Step() {
    if (IsFighting())
        StirBattle();
    else if (UI_LobbyScene::Find() && Accounts::HasPlayer() && !Managers::Scene().IsChangingScene())
        StirLobby();
    StirWorld();
    _fingers.Act();

    NoteScreens();
    if (const auto lines = Playtest::RawTextIds(); !lines.empty())
        Playtest::Fail("{}", fmt::join(lines, "\n"));
    Accounts::CheckCounts();
    CheckProgress();
    if (World::Current().WantsToQuit() || Happens("restarts", 1000))
        Audit();
}

// True once in that many calls on average, and counted under the given name for the report. A miss
// uses up a random number too.
bool Monkey::Happens(std::string_view what, int oneStepIn) {
    const bool happens = _random.Range(0, oneStepIn) == 0;
    if (happens)
        ++_happenings[std::string(what)];
    return happens;
}

// Left alone, a monkey would leave every battle in its first seconds.
void Monkey::StirBattle() {
    GameManager& state = Managers::Game();
    const auto waves = std::ssize(state.BattleStage().WaveArray);
    // Each branch draws only if those before it missed, so the real odds shrink down the chain:
    // hurried waves come in 7/8 of 1/4, about 22 in 100 steps of battle.
    if (Happens("spells of the bot", 8)) {
        Autoplayer(_game).Play(_random.Range(0.5f, 3.f), [] { return !IsFighting(); });
    } else if (Happens("hurried waves", 4)) {
        // Taking the smaller value means that a wave about to end is never prolonged.
        state.TimeRemaining = std::min(state.TimeRemaining, 0.1f);
    } else if (state.BattleWaveIndex() + 1 < waves && Happens("skips to the last wave", 25)) {
        _game.Execute(fmt::format("wave {}", waves));
    } else if (Happens("slaughters", 8)) {
        _game.Execute("slay");
    } else if (Happens("ambushes", 25)) {
        _game.Execute("player health 1\nspawn 202001 6 0 1");
    } else if (Happens("level-ups", 10)) {
        // The added 20 lets a player with no experience gain some as well; 100 becomes 150.
        state.Player->SetExp(state.Player->Exp() * 1.3f + 20);
    } else if (Happens("gifts of souls", 10)) {
        state.Player->SetSoulCount(state.Player->SoulCount() + 300);
    } else if (Happens("drops", 6)) {
        const auto& drops = Managers::Data().DropItemDataDic;
        const auto drop = std::next(drops.begin(), _random.Range(0, static_cast<int>(drops.size())));
        SpawnDrop(drop->second, state.Player->Position());
    }
}

void Monkey::StirLobby() {
    if (Happens("windfalls", 800)) {
        // The upper bound is exclusive, so the extra 1 makes clearing every stage possible, as is
        // clearing none.
        Accounts::Enrich(_random.Range(0, static_cast<int>(Managers::Data().StageDic.size()) + 1));
    } else if (Happens("ruins", 1200)) {
        Managers::Game().SetGold(_random.Range(0, 500));
        Managers::Game().SetDia(_random.Range(0, 100));
    } else if (Happens("mails", 300)) {
        server::Admin(_game.Setup.Launch.DataFolder / "server")
            .SendMail("", {.title = "Gift",
                           .item = Define::ID_SILVER_KEY,
                           .count = 3,
                           .sent = WallClock::Now().time_since_epoch().count()});
    }
}

void Monkey::StirWorld() {
    if (Happens("jumps of the clock", 300))
        WallClock::Advance(_random.Range(0.f, 30 * 3600.f));
    // Only the start goes through Happens, so the report counts slow spells and not their ends. A
    // spell lasts 150 steps on average unless an audit ends it; outages below work alike, with 40.
    if (World::Get<Http>().Latency > 0 ? _random.Range(0, 150) == 0 : Happens("slow spells", 200))
        World::Get<Http>().Latency = World::Get<Http>().Latency > 0 ? 0 : _random.Range(0.1f, 2.f);
    if (_isServerAway ? _random.Range(0, 40) == 0 : Happens("outages", 400)) {
        _isServerAway = !_isServerAway;
        _game.Execute(_isServerAway ? "server away" : "server back");
    }
}

void Monkey::Audit() {
    // An empty world has widgets to tap but no account to compare.
    if (_game.Setup.Scene.empty())
        return;
    ++_happenings["audits"];
    _isServerAway = false;
    _game.Execute("server back\nserver slow 0");
    // The server has to be back before this wait, so that requests still out can finish before the
    // accounts are compared.
    if (!_game.RunUntil([] { return World::Get<Http>().InFlight() == 0; }))
        Playtest::Fail("the requests never end");
    Accounts::Audit(_game, _fingers.SignInButton);
    // Signing in again takes real time, which must not count towards a wait or popup noted before
    // the restart.
    _waiting = _popup = {};
    _fingers.LastReachTime = Clock::RealTime();
}

void Monkey::NoteScreens() {
    std::set<std::string> inSight;
    const std::string names = NodePath::Screens();
    // Counts appearances, not steps: a screen seen in steps 5 to 9 and again in step 12 counts
    // twice. A name listed twice in one step counts once.
    for (const std::string_view name : Strings::Split(names, ','))
        if (inSight.emplace(name).second && !_inSight.contains(std::string(name)))
            ++_screens[std::string(name)];
    _inSight = std::move(inSight);
}

void Monkey::CheckProgress() {
    if (Clock::RealTime() - _fingers.LastReachTime > LONGEST_WAIT_SECONDS)
        Playtest::Fail("there is nothing to tap");
    // A different reason starts a new wait, so 40 seconds of changing scene followed by 40 seconds
    // of a busy sign pass.
    Limit(_waiting, Awaited(), Clock::RealTime(), LONGEST_WAIT_SECONDS);
    const UI_Popup* popup = Managers::UI().TopShownPopup();
    Limit(_popup, popup ? popup->GetNode().Name() : "", _step, MOST_STEPS_IN_A_POPUP);
}

void Monkey::Limit(Spell& spell, std::string what, double now, double most) {
    // A new name restarts the count, and an empty one means nothing is being timed. A popup first
    // noted at step 100 fails at step 701, the first at which more than 600 have gone by.
    if (what != spell.What)
        spell = {std::move(what), now};
    if (!spell.What.empty() && now - spell.Since > most)
        Playtest::Fail("the game is stuck in {}", spell.What);
}

std::string Monkey::Report() const {
    std::string report;
    for (const auto& [what, count] : _happenings)
        report += fmt::format("{:6} {}\n", count, what);
    for (const auto& [screen, count] : _screens)
        report += fmt::format("{:6} saw {}\n", count, screen);
    return report;
}
