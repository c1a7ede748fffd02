#pragma once

#include "Gameplay/Sprites/ColliderData.h"

// Anything that takes part in a collision test: the ex, its collider parts, projectiles and
// balloon targets. The projection values are scratch space of the test that owns them; every
// test writes them afresh.
class Collidable {
public:
    virtual ~Collidable() = default;

    // Whether this and `other` touch. Only the owners of a real test answer yes.
    virtual bool willCollide(Collidable* other) {
        (void)other;
        return false;
    }

    // Angle of the first test axis in degrees; the second is 90 degrees further.
    float axisAngle = 0;
    // This collider projected on the first axis: centre and interval.
    float centre1 = 0, min1 = 0, max1 = 0;
    // The same on the second axis.
    float centre2 = 0, min2 = 0, max2 = 0;
    ColliderData data;
};
