#pragma once

#include "playtest/Registry.h"

#include <functional>

struct Bench {
    void (*Run)();

    // Prints a "name value" line. The name ends in its unit.
    static void Report(std::string_view name, double value);
    // The median, in milliseconds, of so many runs of the action.
    static double Time(int runs, const std::function<void()>& action);
    // The memory that the process holds now.
    static double ResidentMegabytes();
};

// Adds a measurement, which makes the world it needs (a Playtest, as a rule) and reports its figures.
//     BENCH("save") { ...; Bench::Report("save.write_ms", Bench::Time(20, [&] { game.SaveGame(); })); }
#define BENCH(name) REGISTER_BODY(Bench, name, (), )
