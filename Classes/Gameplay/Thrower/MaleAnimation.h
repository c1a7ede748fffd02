#pragma once

#include "Gameplay/Thrower/StopMotionAnimatable.h"

// The male thrower turns his torso and his arms; a member that has no such part ignores the
// turn.
class MaleAnimation : public StopMotionAnimatable {
public:
    // Degrees, clockwise positive, set as the part's rotation (not added to it).
    virtual void rotateTorso(float degrees) { (void)degrees; }
    virtual void rotateArms(float degrees) { (void)degrees; }
};
