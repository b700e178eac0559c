#include "engine/core/Strings.h"
#include "fuzz/Target.h"

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    const auto& targets = Registry<Target>::All();
    const auto target = argc == 3 || argc == 4 ? targets.find(argv[1]) : targets.end();
    const auto cases = argc > 2 ? Strings::ParseInt(argv[2]) : std::nullopt;
    const auto seed = argc > 3 ? Strings::ParseInt(argv[3]) : 1;
    if (target == targets.end() || !cases || !seed) {
        fmt::print("fuzz TARGET CASES [SEED]\n\nThe targets:\n");
        for (const auto& [name, entry] : targets)
            fmt::print("  {}\n", name);
        return 2;
    }

    // The days turn at the same moments on every machine.
    setenv("TZ", "UTC", 1);
    tzset();
    Log::SetConsoleLevel(LogLevel::Error);
    Fuzzing fuzzing(fmt::format("{} {}", argv[0], argv[1]), static_cast<int>(*cases), *seed);
    try {
        target->second.Run(fuzzing);
    } catch (const std::exception& error) {
        // The data folder goes with the game, so the input that failed is kept here.
        std::error_code failed;
        std::filesystem::copy_file(fuzzing.Game.Setup.Launch.DataFolder / "fuzz-input.txt", "fuzz-input.txt",
                                   std::filesystem::copy_options::overwrite_existing, failed);
        fmt::print(stderr, "fuzz: case {}: {}{}\n{}\n", fuzzing.Case, error.what(),
                   failed ? "" : "\nIts input is in fuzz-input.txt.", fuzzing.Rerun());
        return 1;
    }
    fmt::print("{}: {} cases, {} accepted\n", target->first, fuzzing.Case, fuzzing.Accepted);
    return 0;
}
