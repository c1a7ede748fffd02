#pragma once

#include "Gameplay/Thrower/StopMotionAnimatable.h"

// The female thrower turns her upper and her lower torso; a member that has no such part
// ignores the turn.
class FemaleAnimation : public StopMotionAnimatable {
public:
    // Degrees, clockwise positive, set as the part's rotation (not added to it).
    virtual void rotateUpperTorso(float degrees) { (void)degrees; }
    virtual void rotateLowerTorso(float degrees) { (void)degrees; }
};
