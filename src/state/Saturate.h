#pragma once

#include <algorithm>
#include <cstdint>

// Balances and counters are worked out in 64 bits, and stop at 0 and at the largest int instead of wrapping.
constexpr int ToCount(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

constexpr int AddCount(int count, int amount) {
    return ToCount(int64_t{count} + amount);
}

// The whole part of a computed amount, within the same limits.
constexpr int WholePart(float value) {
    return value >= 2147483648.f ? INT32_MAX : value > 0 ? static_cast<int>(value) : 0;
}
