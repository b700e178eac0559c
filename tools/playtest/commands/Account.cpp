// Commands for the account's screens and the tutorials.

#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "playtest/Command.h"
#include "state/TimeManager.h"

PLAYTEST_COMMAND("popup", "TEMPLATE") {
    Managers::UI().ShowPopupUI<UI_Popup>(arguments.Word());
    game.RunFrame();
}

PLAYTEST_COMMAND("read", "TUTORIAL") {
    const std::string tutorial = arguments.Word();
    game.WaitFor(tutorial);
    constexpr int MOST_LINES = 20;
    for (int line = 0; line < MOST_LINES && Playtest::Find(tutorial); ++line) {
        // The arrow of the line before stays while the next is typed, so each line is simply given its time.
        game.Run(3);
        game.Execute("fits");
        game.TapPixel(Playtest::ToPixel({540, 960}));
        game.RunFrame();
    }
    game.WaitUntilGone(tutorial);
}

PLAYTEST_COMMAND("attendance-day", "DAY") {
    if (const int day = Managers::Time().AttendanceDay(); day != arguments.Int())
        Playtest::Fail("it is day {}", day);
}
