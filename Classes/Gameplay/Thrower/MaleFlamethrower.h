#pragma once

#include "Gameplay/Thrower/FlamethrowerBody.h"
#include "Gameplay/Thrower/MaleAnimation.h"

// The male thrower with the flamethrower; aiming turns his torso, which is the body.
class MaleFlamethrower : public FlamethrowerBody<MaleAnimation> {
public:
    MaleFlamethrower();

    void reset() override;
    void rotateTorso(float degrees) override;
};
