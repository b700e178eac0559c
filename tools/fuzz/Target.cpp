#include "fuzz/Target.h"

#include "engine/scene/SceneLoader.h"
#include "framework/Managers.h"
#include "framework/scenes/BaseScene.h"
#include "framework/scenes/SceneManagerEx.h"
#include "platform/Files.h"
#include "playtest/NodePath.h"
#include "playtest/monkey/Fingers.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

#include <csignal>
#include <cstring>
#include <unistd.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Generous, since it has to hold under the sanitizers on a busy machine.
constexpr unsigned SECONDS_PER_CASE = 120;
constexpr int TAPS_PER_VISIT = 12;

// What a finding in the case under way says, kept where a sanitizer's report and a signal's handler can still write it.
std::array<char, 1024> lastWords{};

void SayLastWords() {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, lastWords.data(), strlen(lastWords.data()));
}

// The alarm ends the program as before, once it has said which case hung.
void OnAlarm(int signal) {
    SayLastWords();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

UI_LobbyScene& Lobby() {
    UI_LobbyScene* lobby = UI_LobbyScene::Find();
    if (!lobby)
        Playtest::Fail("the lobby has gone, and in sight are {}", NodePath::Screens());
    return *lobby;
}

} // namespace

Fuzzing::Fuzzing(std::string command, int cases, uint64_t seed)
    : Game({.Seed = seed}), Chance(seed), _command(std::move(command)), _cases(cases), _seed(seed) {
    KeepLastWords();
    std::signal(SIGALRM, OnAlarm);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(SayLastWords);
#endif
    Game.Allow("");
    Game.WaitFor("GuestLoginButton");
}

bool Fuzzing::Next() {
    const bool goesOn = Case < _cases;
    Case += goesOn;
    KeepLastWords();
    // The alarm's signal ends a case that hangs.
    alarm(goesOn ? SECONDS_PER_CASE : 0);
    return goesOn;
}

void Fuzzing::KeepLastWords() const {
    const std::string words = fmt::format("fuzz: case {} failed, on the input in {}\n{}\n", Case,
                                          (Game.Setup.Launch.DataFolder / "fuzz-input.txt").string(), Rerun());
    *fmt::format_to_n(lastWords.begin(), lastWords.size() - 1, "{}", words).out = '\0';
}

std::string Fuzzing::Rerun() const {
    // The cases before it make the state that it starts from.
    return fmt::format("Runs again with: {} {} {}", _command, std::max(Case, 1), _seed);
}

std::string Fuzzing::Damage(const std::string& sample) {
    std::string input = Chance.Mutate(sample);
    Files::Write(Game.Setup.Launch.DataFolder / "fuzz-input.txt", input);
    return input;
}

void Fuzzing::StartAccount() {
    Game.Execute("new-player Fuzz\nrich 12\nserver mail fuzz 50001 5 Gift");
}

void Fuzzing::VisitLobby() {
    Managers::Clear();
    World::Current().DestroyScene();
    World::Get<SceneLoader>().Load("LobbyScene");
    Game.WaitFor("UI_LobbyScene");
    // A save may hold a battle to resume. Its offer is no greeting of the lobby, and would lie above them all.
    if (Game.RunUntil([] { return Playtest::Find("UI_BackToBattlePopup"); }, 0.5f))
        Game.Tap("UI_BackToBattlePopup/CancelButton");
    Game.Execute("settle");
    // A new player's tutorial ends in the first battle.
    if (Managers::Scene().IsChangingScene())
        return FinishSceneChange();
    for (const auto tab : EnumValues<UI_LobbyScene::Tab>()) {
        Lobby().SelectTab(tab);
        Game.RunFrame();
    }
    Lobby().SelectTab(Chance.Pick(EnumValues<UI_LobbyScene::Tab>()));
    Fingers fingers(Game, Case);
    for (int tap = 0; tap < TAPS_PER_VISIT; ++tap)
        fingers.Act();
    FinishSceneChange();
}

// A change of scene that a tap began would otherwise land in the next case, over the scene that it loads.
void Fuzzing::FinishSceneChange() {
    if (!Game.RunUntil([] { return !Managers::Scene().IsChangingScene(); }))
        Playtest::Fail("the change of scene never ends");
}
