/*
 * Blends the slopes of a cell's four corners into one smooth value. Each corner's direction is
 * hashed from its coordinates, so neighbouring cells agree on the corners they share and no seam
 * shows.
 */
#include "engine/core/Noise.h"

#include "engine/core/Random.h"

namespace {

float Slope(Vec2 corner, Vec2 point) {
    RandomStream hash(static_cast<int64_t>(corner.x) * 73856093 + static_cast<int64_t>(corner.y) * 19349663);
    return glm::dot(Direction(hash.Range(0.f, 360.f)), point - corner);
}

float Smooth(float t) {
    // Flat at 0 and 1, which avoids creases between cells.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float PerlinNoise(float x, float y) {
    const Vec2 point(x, y);
    const Vec2 cell = glm::floor(point);
    const float across = Smooth(x - cell.x);
    const float bottom = Lerp(Slope(cell, point), Slope(cell + Vec2(1, 0), point), across);
    const float top = Lerp(Slope(cell + Vec2(0, 1), point), Slope(cell + Vec2(1, 1), point), across);
    // Unit gradients reach at most half the cell's diagonal.
    return Clamp01(0.5f + Lerp(bottom, top, Smooth(y - cell.y)) / std::sqrt(2.f));
}
