#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace {

float InSine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float InQuad(float t) {
    return t * t;
}

float InCubic(float t) {
    return t * t * t;
}

float InExpo(float t) {
    return std::exp2(10 * (t - 1));
}

float InBack(float t) {
    constexpr float OVERSHOOT = 1.70158f;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

// A ball dropped at t = 1 and played backwards: four arcs, each half as wide and a quarter as high as the next.
float InBounce(float t) {
    const float x = t * 2.75f;
    float start = 0;
    float halfWidth = 0.125f;
    while (halfWidth < 1 && x > start + 2 * halfWidth) {
        start += 2 * halfWidth;
        halfWidth *= 2;
    }
    const float fromPeak = x - start - halfWidth;
    return halfWidth * halfWidth - fromPeak * fromPeak;
}

float InElastic(float t) {
    return InExpo(t) * std::cos((t - 1) * 2 * PI / 0.3f);
}

// In the order of Ease, which lists In, Out and InOut for each.
constexpr float (*CURVES[])(float) = {InSine, InQuad, InCubic, InExpo, InBack, InBounce, InElastic};

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return Clamp01(t);
    if (ease == Ease::Step)
        return 0;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = CURVES[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
