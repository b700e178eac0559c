/*
 * These gallery entries drive the account popups, the notices and the tutorials by script and save
 * pictures along the way. The tutorial entries first bring the game to the right place, then hand
 * over to one shared loop that pages through the lines.
 */
#include "battle/BattleScreens.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "playtest/Gallery.h"
#include "state/GameManager.h"

namespace {

// Saves each line of a tutorial once it has been typed out.
void SaveLines(Playtest& game, Gallery& gallery, const std::string& key) {
    BattleScreens::ShowTutorial(key);
    // The loop has no line count: it ends once Space has closed the popup and its node can no
    // longer be found.
    for (int line = 1; Playtest::Find(key); ++line) {
        game.Run(3);
        gallery.Save(std::to_string(line));
        game.Execute("key Space");
    }
}

} // namespace

GALLERY("Account") {
    // The scripts build on one another, since each taps buttons on the screen that the previous
    // step left open.
    const auto save = [&](const char* name, const char* script) {
        game.Execute(script);
        game.Run(1);
        gallery.Save(name);
    };
    save("Profile", "tap UserProfileButton");
    save("Settings", "tap BackgroundButton\ntap SettingButton");
    save("Language", "tap LanguageButton");
    save("Delete", "tap ConfirmButton\ntap UserDeleteButton");
    game.Execute("tap NoButton\ntap BackgroundButton");
    // No tap leads here, so the flag is set directly and the empty script only gives the game a
    // second to react.
    Managers::Game().IsLevelup = true;
    save("LevelUp", "");
}

GALLERY("News") {
    Managers::UI().ShowPopupUI<UI_Popup>("UI_GameNoticePopup");
    game.Run(1);
    gallery.Save("Boards");
    game.Execute("tap MainBoardButton\nrun 1");
    gallery.Save("Page");
}

GALLERY("Tutorial_Lobby") {
    SaveLines(game, gallery, "UI_TutorialPopup");
}

GALLERY_ALONE("Tutorial_Wave") {
    game.Execute("battle 2\nrun 4");
    SaveLines(game, gallery, "UI_TutorialPopup_Wave");
}

GALLERY_ALONE("Tutorial_Souls") {
    game.Execute("battle 2\nrun 4\nplayer souls 10");
    SaveLines(game, gallery, "UI_TutorialPopup_SoulGuide");
}

GALLERY_ALONE("Tutorial_Skills") {
    game.Execute("battle 2\nrun 4");
    Managers::UI().ShowPopupUI<UI_Popup>("UI_SkillSelectPopup");
    SaveLines(game, gallery, "UI_TutorialPopup_SkillSelect");
}
