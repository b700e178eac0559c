/*
 * Steps a counter and mixes its bits into random numbers, and holds the shared stream that Seed
 * replaces.
 */
#include "engine/core/Random.h"

#include <random>

uint64_t RandomStream::Next() {
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int RandomStream::Range(int min, int end) {
    if (end <= min)
        return min;
    // Computed in 64 bits, as end - min can exceed an int. Range(3, 6) gives 3, 4 or 5.
    return static_cast<int>(min + static_cast<int64_t>(Next() % (static_cast<int64_t>(end) - min)));
}

Vec2 RandomStream::InsideUnitCircle() {
    // Without the root, points would crowd around the centre.
    const float radius = std::sqrt(Value());
    return Direction(Range(0.f, 360.f)) * radius;
}

RandomStream& Random::Stream() {
    static RandomStream stream(std::random_device{}());
    return stream;
}

void Random::Seed(uint64_t seed) {
    Stream() = RandomStream(seed);
}
