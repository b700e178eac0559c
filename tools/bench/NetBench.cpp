#include "bench/Bench.h"
#include "net/Online.h"

#include <thread>

namespace {

constexpr int ACCOUNTS = 5;

// Runs frames at the window's pace, since a player waits for those too: an answer is taken up once a frame.
template <class T>
T AwaitInRealTime(const Task<T>& task) {
    constexpr std::chrono::duration<float> FRAME(1.f / 60);
    for (auto next = std::chrono::steady_clock::now(); !task.IsDone();) {
        next += std::chrono::duration_cast<std::chrono::nanoseconds>(FRAME);
        std::this_thread::sleep_until(next);
        World::Current().RunFrame(FRAME.count());
    }
    return task.Result();
}

void Require(bool hasWorked) {
    if (!hasWorked)
        throw std::runtime_error("the local server turned the account away");
}

// The median time of a step that each account takes once, on a fresh launch.
double TimeEachAccount(const server::LocalServer& server, void (*prepare)(const std::string&),
                       void (*step)(const std::string&)) {
    std::array<double, ACCOUNTS> times{};
    for (int i = 0; i < ACCOUNTS; ++i) {
        const OnlineGame game(server);
        const std::string name = fmt::format("warden {}", i);
        if (prepare)
            prepare(name);
        times[i] = Bench::Time(1, [&] { step(name); });
    }
    std::sort(times.begin(), times.end());
    return times[ACCOUNTS / 2];
}

void SignIn(const std::string& name) {
    Require(AwaitInRealTime(OnlineGame::SignIn(name)) == LoginResult::Ready);
}

void CreateAll(const std::string& name) {
    Require(AwaitInRealTime(Managers::Web().CreatePlayer(name)) == CreatePlayerResult::Created);
    AwaitInRealTime(Managers::Web().WaitForWrites());
}

} // namespace

// Over HTTPS on loopback, with the shipped tables.
BENCH("net") {
    const TemporaryFolder data;
    const server::LocalServer server({.data = data.Path()});
    Bench::Report("net.create_all_ms", TimeEachAccount(server, SignIn, CreateAll));
    Bench::Report("net.sign_in_ms", TimeEachAccount(server, nullptr, SignIn));
}
