#pragma once

#include "Gameplay/Thrower/FemaleAnimation.h"
#include "Gameplay/Thrower/FlamethrowerBody.h"

// The female thrower with the flamethrower; aiming turns her lower torso, which is the body.
class FemaleFlamethrower : public FlamethrowerBody<FemaleAnimation> {
public:
    FemaleFlamethrower();

    void reset() override;
    void rotateLowerTorso(float degrees) override;
};
