#include "fuzz/Target.h"

#include "engine/scene/SceneLoader.h"
#include "framework/Managers.h"
#include "framework/scenes/BaseScene.h"
#include "framework/scenes/SceneManagerEx.h"
#include "platform/Files.h"
#include "playtest/NodePath.h"
#include "playtest/monkey/Fingers.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

#include <unistd.h>

namespace {

// Generous, since it has to hold under the sanitizers on a busy machine.
constexpr unsigned SECONDS_PER_CASE = 120;
constexpr int TAPS_PER_VISIT = 12;

UI_LobbyScene& Lobby() {
    UI_LobbyScene* lobby = UI_LobbyScene::Find();
    if (!lobby)
        Playtest::Fail("the lobby has gone, and in sight are {}", NodePath::Screens());
    return *lobby;
}

} // namespace

Fuzzing::Fuzzing(int cases, uint64_t seed, Progress& progress)
    : Game({.Seed = seed}), Chance(seed), _cases(cases), _progress(progress) {
    const std::string input = Game.Setup.Launch.DataFolder / "fuzz-input.txt";
    *fmt::format_to_n(_progress.InputFile.begin(), _progress.InputFile.size() - 1, "{}", input).out = '\0';
    Game.Allow("");
    Game.WaitFor("GuestLoginButton");
}

bool Fuzzing::Next() {
    const bool goesOn = Case < _cases;
    Case += goesOn;
    _progress.Case = Case;
    // The alarm's signal ends a case that hangs.
    alarm(goesOn ? SECONDS_PER_CASE : 0);
    return goesOn;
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
