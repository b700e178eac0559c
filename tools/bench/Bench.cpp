/*
 * Measures time and memory for the benchmarks and prints the figures. Wall time comes from the
 * steady clock, processor time from the POSIX clocks, and memory from the files that Linux keeps
 * under /proc/self.
 */
#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/core.h>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

void Bench::Report(std::string_view name, double value) {
    fmt::print("{} {:.6g}\n", name, value);
    // Flushed at once, so that figures already reported survive a crash later in the run.
    std::fflush(stdout);
}

double Bench::Time(int runs, const std::function<void()>& action) {
    // Zero or fewer runs still count as one, so there is a median to return.
    std::vector<double> times(std::max(runs, 1));
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        action();
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(times.begin(), times.end());
    // With an even number of runs this is the upper of the middle two: of 4, the third smallest.
    return times[times.size() / 2];
}

double Bench::ProcessorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Bench::ThreadTime(const std::function<void()>& action) {
    const double start = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
    action();
    return (ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - start) * 1e3;
}

double Bench::ResidentMegabytes() {
    double total = 0;
    double resident = 0;
    // Both fields are counted in pages: with pages of 4096 bytes, 25600 resident ones make 100
    // megabytes.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Bench::PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    throw std::runtime_error("the system does not tell the peak of memory");
}

void Bench::ForgetPeak() {
    // Comes before the reset, because the new peak starts from what is resident at that moment.
    malloc_trim(0);
    // Linux resets the peak when asked so.
    if (!(std::ofstream("/proc/self/clear_refs") << "5"))
        throw std::runtime_error("the peak of memory cannot be reset");
}
