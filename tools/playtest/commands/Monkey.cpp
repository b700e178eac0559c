/*
 * Runs the monkey and prints its report, or enriches or audits the account and then brings the
 * game back to a settled lobby.
 */
#include "playtest/monkey/Monkey.h"

#include "playtest/Command.h"
#include "playtest/monkey/Accounts.h"

PLAYTEST_COMMAND("monkey", "STEPS") {
    Monkey monkey(game);
    monkey.Play(arguments.Int());
    fmt::print("{}", monkey.Report());
}

PLAYTEST_COMMAND("rich", "STAGES") {
    Accounts::Enrich(arguments.Int());
    game.Execute("reload-lobby\nsettle");
}

PLAYTEST_COMMAND("audit", "") {
    Accounts::Audit(game, "GuestLoginButton");
    game.Execute("tap UI_TitleScene/StartButton\nsettle");
}
