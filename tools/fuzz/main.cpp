#include "engine/core/Strings.h"
#include "fuzz/Target.h"
#include "platform/Files.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace {

// Waits for the run, and says what runs its failing case again however it ends: by a failed check as much as by a
// sanitizer's report, the alarm of a hang or a crash.
int Watch(pid_t run, const Progress& progress, std::string_view command, int64_t seed) {
    int status = 0;
    while (waitpid(run, &status, 0) < 0)
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "the run cannot be watched");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return 0;
    if (WIFSIGNALED(status))
        fmt::print(stderr, "fuzz: ended by {}\n", strsignal(WTERMSIG(status)));
    // A crash leaves the data folder behind.
    if (const std::string input = progress.InputFile.data(); Files::Exists(input))
        fmt::print(stderr, "fuzz: the input of case {} is in {}\n", progress.Case, input);
    // The cases before it make the state that it starts from.
    fmt::print(stderr, "fuzz: case {} runs again with: {} {} {}\n", progress.Case, command, std::max(progress.Case, 1),
               seed);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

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

    // The run goes on in a child, before any thread has begun, and tells this process how far it has come.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "no memory to share with the run");
    Progress& progress = *new (shared) Progress;
    if (const pid_t run = fork(); run != 0) {
        if (run < 0)
            throw std::system_error(errno, std::generic_category(), "the run cannot begin");
        return Watch(run, progress, fmt::format("{} {}", argv[0], argv[1]), *seed);
    }
    // Nor does it outlive the watcher, when a test's timeout ends that.
    prctl(PR_SET_PDEATHSIG, SIGKILL);

    // The days turn at the same moments on every machine.
    setenv("TZ", "UTC", 1);
    tzset();
    Log::SetConsoleLevel(LogLevel::Error);
    Fuzzing fuzzing(static_cast<int>(*cases), *seed, progress);
    try {
        target->second.Run(fuzzing);
    } catch (const std::exception& error) {
        // The data folder goes with the game, so the input that failed is kept here.
        std::error_code failed;
        std::filesystem::copy_file(fuzzing.Game.Setup.Launch.DataFolder / "fuzz-input.txt", "fuzz-input.txt",
                                   std::filesystem::copy_options::overwrite_existing, failed);
        fmt::print(stderr, "fuzz: case {}: {}{}\n", fuzzing.Case, error.what(),
                   failed ? "" : "\nIts input is in fuzz-input.txt.");
        return 1;
    }
    fmt::print("{}: {} cases, {} accepted\n", target->first, fuzzing.Case, fuzzing.Accepted);
    return 0;
}
