/*
 * A fixture fills the account with progress, and the entries picture the lobby, its notices and
 * the way from the title to a new player's first lobby. The title entry restarts the game at the
 * first scene, and its steps depend on their order.
 */
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "playtest/Gallery.h"
#include "state/GameManager.h"

// An account some evenings in: every tab is open, and most screens have something to claim.
GALLERY_FIXTURE("0 Progress") {
    GameManager& state = Managers::Game();
    state.TotalMonsterKillCount = 23456;
    state.TotalEliteKillCount = 57;
    state.TotalBossKillCount = 7;
    state.DoGacha(Define::GachaType::CommonGacha, 12);
    state.DoGacha(Define::GachaType::AdvancedGacha, 8);
    state.AddMissionProgress(Define::MissionTarget::StageEnter, 3);
    state.DicStageClearInfo.At(8).isOpenFirstBox = true;
    game.Execute("give 50004 1500\ngive 50002 2400\ngive 50005 130\ngive 50203 4\ngive 50413 60\ngive 50414 "
                 "12\ncleared 7\nreached 7");
}

GALLERY("Lobby") {}

GALLERY("Lobby_Notice") {
    for (const char* key : {"GameConnetion", "GameInspection", "GameVersion", "GameExit", "Rate"}) {
        // The keys become resource names such as UI_RatePopup, so their spelling has to match the
        // resources.
        Managers::UI().ShowPopupUI<UI_Popup>(fmt::format("UI_{}Popup", key));
        game.Run(0.5f);
        gallery.Save(key);
        Managers::UI().ClosePopupUI();
    }
}

GALLERY_ALONE("Title") {
    const auto save = [&](const char* name, const char* path) {
        game.WaitFor(path);
        // Comparing through a string_view compares the text; two plain pointers would be compared
        // by address. Start gets 0.2 seconds and the other steps a full one.
        game.Run(name == std::string_view("Start") ? 0.2f : 1);
        gallery.Save(name);
    };
    // The scene has to be set before the restart.
    game.Setup.Scene = Application::FIRST_SCENE;
    game.Restart();
    save("Terms", "UI_TermsObject");
    game.Execute("agree");
    save("SignIn", "GuestLoginButton");
    game.Tap("GuestLoginButton");
    save("Start", "StartButton");
    game.Tap("StartButton");
    save("Nickname", "UI_PlayerCreatePopup");
    game.Execute("settle\ntap UserNicknameInputField\ntype Aria\nkey Enter\ngone UI_PlayerCreatePopup\nsettle");
    save("FirstLobby", "GameStartButton");
}
