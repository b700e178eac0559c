#include "bench/Bench.h"
#include "engine/core/Clock.h"
#include "engine/window/Window.h"
#include "playtest/Playtest.h"

#include <cstdlib>

namespace {

constexpr double IDLE_SECONDS = 10;

// Ends the window's loop once so much real time has gone by since it was made.
class Deadline : public System {
public:
    void Run(Phase phase) override {
        if (phase == Phase::Update && Clock::RealTime() >= _end)
            World::Current().RequestQuit();
    }

private:
    double _end = Clock::RealTime() + IDLE_SECONDS;
};

} // namespace

// The window's own loop over a lobby that nobody touches, painted where no display is needed: how many frames a second
// it runs, and how much of one processor its thread and the whole game take meanwhile, the painting included. A loop
// that did not sleep would take all of one.
BENCH("idle") {
    Playtest game;
    game.Execute("new-player Idle\n settle");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("Idle", 540, 960);
    World::Get<Deadline>();

    const int64_t firstFrame = Clock::Frame();
    const double startTime = Clock::RealTime();
    const double startWork = Bench::ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double startLoop = Bench::ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
    window.Run();
    const double seconds = Clock::RealTime() - startTime;
    Bench::Report("idle_lobby.frames_per_s", static_cast<double>(Clock::Frame() - firstFrame) / seconds);
    Bench::Report("idle_lobby.loop_cpu_percent",
                  100 * (Bench::ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - startLoop) / seconds);
    Bench::Report("idle_lobby.cpu_percent",
                  100 * (Bench::ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - startWork) / seconds);
}
