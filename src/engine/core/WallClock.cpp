#include "engine/core/WallClock.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fmt/core.h>

using namespace std::chrono;

namespace {

// Not a number while the system's clock is used. The local server reads it from its own threads.
std::atomic<double> replacedSeconds = NAN;

std::optional<seconds> ParseOffset(std::string_view text) {
    if (text.starts_with('.'))
        text.remove_prefix(std::min(text.find_first_not_of("0123456789", 1), text.size()));
    if (text.empty() || text == "Z")
        return seconds(0);
    unsigned h = 0, m = 0;
    const bool hasSign = text[0] == '+' || text[0] == '-';
    if (!hasSign || std::sscanf(std::string(text.substr(1)).c_str(), "%2u:%2u", &h, &m) != 2)
        return std::nullopt;
    return (hours(h) + minutes(m)) * (text[0] == '-' ? -1 : 1);
}

} // namespace

namespace WallClock {

WallTime Now() {
    if (const double replaced = replacedSeconds; !std::isnan(replaced))
        return WallTime(seconds(static_cast<int64_t>(std::floor(replaced))));
    return floor<seconds>(system_clock::now());
}

local_seconds ToLocal(WallTime time) {
    const std::time_t stamp = time.time_since_epoch().count();
    std::tm local{};
    localtime_r(&stamp, &local);
    return local_seconds(time.time_since_epoch() + seconds(local.tm_gmtoff));
}

local_days LocalDay(WallTime time) {
    return floor<days>(ToLocal(time));
}

std::string Format(WallTime time) {
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<WallTime> Parse(std::string_view text) {
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int length = 0;
    if (std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u%*1[T ]%2u:%2u:%2u%n", &y, &mo, &d, &h, &mi, &s, &length) !=
        6)
        return std::nullopt;
    const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
    const auto offset = ParseOffset(text.substr(length));
    if (y > 9999 || !date.ok() || h > 23 || mi > 59 || s > 60 || !offset)
        return std::nullopt;
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s) - *offset;
}

void Replace(std::optional<WallTime> time) {
    replacedSeconds = time ? static_cast<double>(time->time_since_epoch().count()) : NAN;
}

void Advance(double seconds) {
    replacedSeconds += seconds;
}

} // namespace WallClock
