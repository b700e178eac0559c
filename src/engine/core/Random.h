#pragma once

#include "engine/core/Math.h"

#include <cstdint>

// A small generator (SplitMix64) whose numbers are the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : _state(seed) {}

    uint64_t Next();
    // In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // In [min, end); min when that is empty.
    int Range(int min, int end);
    Vec2 InsideUnitCircle();

private:
    uint64_t _state;
};

// The one source of chance for everything that decides the game. What only decorates (particles, shakes) keeps a
// RandomStream of its own, so that it cannot change how a battle plays out.
namespace Random {

// Seeded by the system until Seed is called.
RandomStream& Stream();
void Seed(uint64_t seed);

inline float Value() {
    return Stream().Value();
}

inline float Range(float min, float max) {
    return Stream().Range(min, max);
}

inline int Range(int min, int end) {
    return Stream().Range(min, end);
}

// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

} // namespace Random
