// The way from a launch to the lobby, and fixtures for the account that is signed in there.

#include "data/DataManager.h"
#include "engine/widgets/Canvas.h"
#include "framework/Managers.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UI_Popup.h"
#include "net/WebManager.h"
#include "playtest/Command.h"
#include "playtest/NodePath.h"
#include "state/GameManager.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

namespace {

// The popups that the lobby opens by itself, and what to tap in each to get past it.
constexpr std::pair<std::string_view, std::string_view> GREETINGS[] = {
    {"UI_RatePopup", "Maybe_Button"}, {"UI_CheckOutPopup", ""}, {"UI_UserLevelupPopup", ""},
    {"UI_RewardPopup", ""},           {"UI_TutorialPopup", ""},
};

// The popup that a tap reaches, if there is one.
const Node* FrontPopup() {
    for (const Canvas* canvas : World::Get<Canvases>().TopmostFirst())
        if (canvas->GetNode().Get<UI_Popup>())
            return &canvas->GetNode();
    return nullptr;
}

// Gives the popup that it tapped, or nothing if none of them is in front. One that waits behind another popup, such
// as the offer to resume a battle, is left for the script to reach.
std::string_view TapGreeting(Playtest& game) {
    const Node* front = FrontPopup();
    for (const auto& [popup, button] : GREETINGS) {
        if (!front || front->Name() != popup)
            continue;
        if (button.empty())
            game.TapPixel(Playtest::ToPixel({20, 1900}));
        else
            game.Tap(fmt::format("{}/{}", popup, button));
        return popup;
    }
    return {};
}

void SettleInLobby(Playtest& game) {
    // One grant may cross every account level, and each level it crosses opens a popup of its own.
    const int MOST_TAPS = 60 + static_cast<int>(Managers::Data().LevelDataDic.size());
    game.WaitFor("UI_LobbyScene");
    game.WaitUntilGone("LoadingObject");
    std::string_view popup;
    for (int taps = 0; taps < MOST_TAPS; ++taps) {
        game.Run(0.3f);
        popup = TapGreeting(game);
        if (popup.empty())
            return;
    }
    Playtest::Fail("the lobby does not come to rest: {} keeps opening, among {}", popup, NodePath::Screens());
}

void EnterLobbyAsGuest(Playtest& game) {
    game.WaitFor("GuestLoginButton");
    game.Execute("agree");
    game.Tap("GuestLoginButton");
    game.WaitFor("UI_TitleScene/StartButton");
    game.Tap("UI_TitleScene/StartButton");
    game.WaitFor("UI_LobbyScene");
}

void AwaitWrites(Playtest& game) {
    const Task<> writes = Managers::Web().Flush();
    game.RunUntil([&] { return writes.IsDone(); });
}

} // namespace

PLAYTEST_COMMAND("agree", "") {
    if (Playtest::Find("UI_TermsObject"))
        for (const char* path :
             {"ConsentToGameServicesToggle", "ConsentToCollectionofPersonalInfomationToggle", "OKButton"})
            game.Tap(path);
}

PLAYTEST_COMMAND("new-player", "NAME") {
    EnterLobbyAsGuest(game);
    // The first tutorial lies over the nickname popup.
    SettleInLobby(game);
    game.Tap("UserNicknameInputField");
    game.Type(arguments.Text());
    game.Tap("UserNicknameButton");
    game.WaitUntilGone("UI_PlayerCreatePopup");
    SettleInLobby(game);
}

PLAYTEST_COMMAND("sign-in", "") {
    EnterLobbyAsGuest(game);
    SettleInLobby(game);
}

PLAYTEST_COMMAND("settle", "") {
    SettleInLobby(game);
}

PLAYTEST_COMMAND("give", "ID COUNT") {
    const int id = arguments.Int();
    const int count = arguments.Int();
    GameManager& state = Managers::Game();
    if (!Managers::Data().MaterialDic.Contains(id))
        Playtest::Fail("there is no material {}", id);
    if (count < 0 && state.ItemCount(id) > 0)
        state.RemovMaterialItem(id, -count);
    else if (count < 0 && id == Define::ID_STAMINA)
        state.AddStamina(count);
    else if (count < 0 && id == Define::ID_GOLD)
        state.AddGold(count);
    else if (count < 0 && id == Define::ID_DIA)
        state.AddDia(count);
    else
        state.AddMaterialItem(id, count);
    AwaitWrites(game);
    game.Run(0.1f);
}

PLAYTEST_COMMAND("cleared", "N") {
    const int last = arguments.Int();
    GameManager& state = Managers::Game();
    const auto& stages = Managers::Data().StageDic;
    for (int index = 1; index <= last; ++index) {
        StageClearInfo& record = state.DicStageClearInfo.At(index);
        record.isClear = true;
        record.MaxWaveIndex = static_cast<int>(stages.At(index).WaveArray.size()) - 1;
        Managers::Web().StageUpdateFromWebServerDB(record);
    }
    state.CurrentStage = stages.At(stages.Contains(last + 1) ? last + 1 : last);
    Managers::Web().CurrentStageUpdateFromWebServerDB();
    AwaitWrites(game);
    game.Execute("reload-lobby\nsettle");
}

PLAYTEST_COMMAND("reached", "WAVE") {
    GameManager& state = Managers::Game();
    StageClearInfo& record = state.DicStageClearInfo.At(state.CurrentStageData().StageIndex);
    record.MaxWaveIndex = arguments.Int() - 1;
    Managers::Web().StageUpdateFromWebServerDB(record);
    AwaitWrites(game);
    UI_LobbyScene::RefreshBattleTab();
}

PLAYTEST_COMMAND("wins", "COUNT") {
    Managers::Game().GameRewardCount = arguments.Int();
    UI_LobbyScene::RefreshBattleTab();
}

PLAYTEST_COMMAND("reload-lobby", "") {
    Managers::Scene().LoadScene(Define::Scene::LobbyScene);
    game.RunUntil([] { return !Managers::Scene().IsChangingScene(); });
}
