#pragma once

#include "engine/core/Random.h"

// The draws that the battle's rules compare with a rate from either side: a rate of 1 must be reachable as well as a
// rate of 0, so both ends of [0, 1] can come up.
namespace Chance {

inline float Value() {
    constexpr float LARGEST = (1 << 24) - 1;
    return static_cast<float>(Random::Stream().Next() >> 40) / LARGEST;
}

} // namespace Chance
