#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// An instant, to the second. Seconds reach from the year 1 to 9999, which nanoseconds would not.
using WallTime = std::chrono::sys_seconds;

// The one source of the date and the time of day.
namespace WallClock {

WallTime Now();

// The time as the player's own clock shows it, and the calendar day that it falls on there.
std::chrono::local_seconds ToLocal(WallTime time);
std::chrono::local_days LocalDay(WallTime time);

// "2026-12-26T17:05:00Z", whatever the locale.
std::string Format(WallTime time);
// Reads that form, with optional fractions and with "Z", an offset or nothing (UTC) at the end.
std::optional<WallTime> Parse(std::string_view text);

// For tests and tools: from now on the clock stands at `time` and moves only through Advance. Nothing: the system's.
void Replace(std::optional<WallTime> time);
// Moves a replaced clock, forwards or back.
void Advance(double seconds);

} // namespace WallClock
