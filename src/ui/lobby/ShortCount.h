#pragma once

#include <string>

// Above a thousand, only the whole thousands: 1000, but 1K for 1001.
inline std::string ShortCount(int count) {
    return count > 1000 ? std::to_string(count / 1000) + "K" : std::to_string(count);
}
