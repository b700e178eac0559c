/*
 * Drops the same item over and over until the popup's box has the wanted sprite, then returns with
 * that popup still open.
 */
#include "playtest/EliteBoxStaging.h"

#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "playtest/Command.h"

void ShowEliteBoxOfKind(Playtest& game, bool isMimic) {
    constexpr int MOST_BOXES = 40;
    const Sprite* wanted = Sprite::Find(isMimic ? "Box_05_1" : "Box_04_1");
    for (int i = 0; i < MOST_BOXES; ++i) {
        game.Execute("drop 60005 0 0");
        if (game.WaitFor("UI_LearnSkillPopup/GatchaBox").Get<Image>()->GetSprite() == wanted)
            return;
        // The old popup has to be gone before the next drop, or WaitFor could find its box again.
        game.Execute("tap SkipButton\ngone UI_LearnSkillPopup");
    }
    Playtest::Fail("no such box turns up");
}

PLAYTEST_COMMAND("elite-box", "chest|mimic") {
    const std::string kind = arguments.Word();
    if (kind != "chest" && kind != "mimic")
        Playtest::Fail("{} is no kind of box", kind);
    ShowEliteBoxOfKind(game, kind == "mimic");
}
