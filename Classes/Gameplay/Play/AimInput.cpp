/*
 * Turns a touch's height into an angle, its distance left of the pivot into a power, and the
 * layer's movement into a glide, keeping no state between calls.
 */
#include "Gameplay/Play/AimInput.h"

#include <algorithm>

namespace AimInput {

namespace {
constexpr float kHighestShare = 0.8f;
constexpr float kAngleSpan = 67;
constexpr float kLowestAngle = 22;
constexpr float kFullPull = 100;
// A fling that would take longer than this snaps over in a second instead.
constexpr double kLongestGlide = 2;
constexpr float kSnapSeconds = 1;
}  // namespace

float aimAngle(float touchY, float windowHeight) {
    const float h = kHighestShare * windowHeight;
    const float y = std::min(touchY, h);
    return kAngleSpan - y / h * kAngleSpan - kLowestAngle;
}

float aimPower(float touchX, float pivotX, bool tabletLayout, float contentScale) {
    float pull = touchX < pivotX ? pivotX - touchX : 0;
    pull = std::min(pull, kFullPull);
    // At contentScale 0.5 a pull of 60 becomes 90, power 0.9. A capped pull of 100 becomes 150, so
    // the last min is still needed.
    if (!tabletLayout) pull += pull * (1 - contentScale);
    return std::min(pull / kFullPull, 1.0f);
}

Fling fling(float moved, double seconds, float touchX, float exEndX) {
    Fling result;
    if (moved == 0 || seconds <= 0) return result;
    const double speed = moved / seconds;
    result.moves = true;
    if (moved > 0) {
        const double glide = touchX / speed;
        result.towardsThrower = glide < kLongestGlide;
        result.targetX = result.towardsThrower ? 0 : exEndX;
        result.duration = result.towardsThrower ? float(glide) : kSnapSeconds;
    } else {
        // Speed is negative here: with exEndX -480, touchX 120 and speed -600, the glide is -600 /
        // -600 = 1 second.
        const double glide = (exEndX - touchX) / speed;
        result.towardsThrower = !(glide < kLongestGlide);
        result.targetX = result.towardsThrower ? 0 : exEndX;
        result.duration = result.towardsThrower ? kSnapSeconds : float(glide);
    }
    return result;
}

}  // namespace AimInput
