#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {
// The ends are pinned so rounding in a curve never moves an action off its end value.
template <typename Curve>
float withPinnedEnds(float t, Curve curve) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curve(t);
}

float bounce(float t) {
    // Four parabolic arcs touching 1, each dipping a quarter as far as the one before.
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
}  // namespace

float powerIn(float t, float rate) {
    return withPinnedEnds(t, [rate](float x) { return std::pow(x, rate); });
}

float sineInOut(float t) {
    return withPinnedEnds(
        t, [](float x) { return -0.5f * (std::cos(std::numbers::pi_v<float> * x) - 1); });
}

float bounceOut(float t) {
    return withPinnedEnds(t, bounce);
}

float bounceIn(float t) {
    return withPinnedEnds(t, [](float x) { return 1 - bounce(1 - x); });
}

float bounceInOut(float t) {
    return withPinnedEnds(t, [](float x) {
        if (x < 0.5f) return (1 - bounce(1 - x * 2)) * 0.5f;
        return bounce(x * 2 - 1) * 0.5f + 0.5f;
    });
}

}  // namespace engine::easing
