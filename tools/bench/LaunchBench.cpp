#include "bench/Bench.h"
#include "engine/core/Clock.h"
#include "engine/window/Snapshots.h"
#include "playtest/Playtest.h"

// From nothing, a new data folder and its server included, to the first picture of the sign-in buttons. The frames
// run unpaced here, so the time that a window would spend waiting between them is reported beside the work.
BENCH("launch") {
    const auto start = std::chrono::steady_clock::now();
    Playtest game;
    game.WaitFor("GuestLoginButton");
    Snapshots::Take();
    const std::chrono::duration<double, std::milli> work = std::chrono::steady_clock::now() - start;
    Bench::Report("launch.to_sign_in_work_ms", work.count());
    Bench::Report("launch.to_sign_in_frames_ms", Clock::RealTime() * 1000);
}
