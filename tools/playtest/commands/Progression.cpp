// Fixtures for the progression screens: counters that battles would raise, days that pass, and other players.

#include "engine/core/WallClock.h"
#include "framework/Managers.h"
#include "playtest/Command.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"

namespace fs = std::filesystem;

PLAYTEST_COMMAND("mission", "TARGET AMOUNT") {
    const std::string name = arguments.Word();
    // The return ends the command at the first match, so the failure below is reached only when no
    // target bears the name.
    for (const auto target : EnumValues<Define::MissionTarget>())
        if (EnumName(target) == name)
            return Managers::Game().AddMissionProgress(target, arguments.Int());
    Playtest::Fail("there is no mission target {}", name);
}

PLAYTEST_COMMAND("kills", "MONSTERS ELITES BOSSES") {
    GameManager& state = Managers::Game();
    // The counters are set, not raised, so earlier kills are forgotten.
    state.TotalMonsterKillCount = arguments.Int();
    state.TotalEliteKillCount = arguments.Int();
    state.TotalBossKillCount = arguments.Int();
}

PLAYTEST_COMMAND("days", "N") {
    constexpr double SECONDS_PER_DAY = 24 * 3600;
    // Goes day by day, because a single jump over three days would be followed by only one
    // attendance check.
    for (int left = arguments.Int(); left > 0; --left) {
        WallClock::Advance(SECONDS_PER_DAY);
        Managers::Time().CheckAttendance();
        game.Run(0.5f);
    }
}

PLAYTEST_COMMAND("new-device", "") {
    // The game must have quit before its files are removed. The "server" folder stays, so the
    // accounts outlive the device's own data.
    game.Quit();
    // Collected first, so that nothing is removed while the directory is still being walked.
    std::vector<fs::path> belongings;
    for (const auto& entry : fs::directory_iterator(game.Setup.Launch.DataFolder))
        if (entry.path().filename() != "server")
            belongings.push_back(entry.path());
    for (const fs::path& path : belongings)
        fs::remove_all(path);
    game.Restart();
}
