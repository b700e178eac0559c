#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <fmt/core.h>
#include <fstream>
#include <unistd.h>

void Bench::Report(std::string_view name, double value) {
    fmt::print("{} {:.6g}\n", name, value);
    std::fflush(stdout);
}

double Bench::Time(int runs, const std::function<void()>& action) {
    std::vector<double> times(std::max(runs, 1));
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        action();
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double Bench::ResidentMegabytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}
