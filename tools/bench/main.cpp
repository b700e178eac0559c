/*
 * Runs the registered measurements that match the first argument, and turns a standard exception
 * into a message and exit code 1.
 */
#include "bench/Bench.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

// bench [FILTER]: runs the measurements whose names hold the filter.
int main(int argc, char** argv) try {
    Log::SetConsoleLevel(LogLevel::Error);
    const std::string_view filter = argc > 1 ? argv[1] : "";
    bool hasRun = false;
    for (const auto& [name, bench] : Registry<Bench>::All()) {
        if (Strings::Contains(name, filter)) {
            bench.Run();
            hasRun = true;
        }
    }
    // A filter that matches nothing fails, so that a mistyped name cannot pass for a finished run.
    if (!hasRun)
        throw std::runtime_error(fmt::format("no measurement is called {}", filter));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
