#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

// The shapes a collider can have.
inline constexpr int32_t kColliderBox = 1;
inline constexpr int32_t kColliderCircle = 2;

// One collider. A circle uses `a` as its radius. An oriented box reaches `a` from its centre
// toward the owner's local -x, `b` toward +x, `c` toward +y and `d` toward -y; an extent may be
// negative, putting that edge on the far side of the centre.
struct ColliderData {
    int32_t kind = 0;
    // Added to the owner's position to give the centre (a projectile's current position).
    engine::Vec2 offset;
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;
};
