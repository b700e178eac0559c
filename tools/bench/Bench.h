#pragma once

#include "playtest/Registry.h"

#include <ctime>
#include <functional>

struct Bench {
    void (*Run)();

    // Prints a "name value" line. The name ends in its unit.
    static void Report(std::string_view name, double value);
    // The median, in milliseconds, of so many runs of the action.
    static double Time(int runs, const std::function<void()>& action);
    // The time that this thread spent on the action, in milliseconds, which other programs on the machine do not add
    // to. Work that the action hands to another thread is not in it.
    static double ThreadTime(const std::function<void()>& action);
    // The processor time of that clock, such as CLOCK_THREAD_CPUTIME_ID, in seconds.
    static double ProcessorSeconds(clockid_t clock);
    // The memory that the process holds now.
    static double ResidentMegabytes();
    // The most that it has held since the last call to ForgetPeak, or else since it began.
    static double PeakResidentMegabytes();
    // Hands what is free back to the system, so that what earlier measurements used counts no more.
    static void ForgetPeak();
};

// Adds a measurement, which makes the world it needs (a Playtest, as a rule) and reports its figures.
//     BENCH("save") { ...; Bench::Report("save.write_ms", Bench::Time(20, [&] { game.SaveGame(); })); }
#define BENCH(name) REGISTER_BODY(Bench, name, (), )
