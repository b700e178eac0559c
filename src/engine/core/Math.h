#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

// The y axis points up, in the world and on canvases alike. Angles are degrees, counter-clockwise from the x axis.
using Vec2 = glm::vec2;

constexpr float PI = 3.14159265358979f;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Not clamped: eases that overshoot rely on that.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

// The nearest whole number; halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(std::clamp(value, -2147483520.f, 2147483520.f)));
}

inline float LengthSquared(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

inline float Length(Vec2 v) {
    return std::sqrt(LengthSquared(v));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)};
}

inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * RAD_TO_DEG;
}

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 axis = Direction(degrees);
    return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}

struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const Rect&) const = default;
};

// A 2D transform: where the two axes and the origin of an inner space lie in the outer one.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 Point(Vec2 p) const { return Origin + Vector(p); }
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }

    // A transform scaled to nothing has no inverse; it maps every point back to the origin.
    Affine Inverse() const {
        const float determinant = X.x * Y.y - X.y * Y.x;
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2(Y.y, -X.y) * k, Vec2(-Y.x, X.x) * k};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }
};
