#pragma once

#include "Gameplay/Thrower/FemaleAnimation.h"
#include "Gameplay/Thrower/ThrowAnimation.h"

// The female thrower with a weapon thrown by hand: legs and a lower torso carrying the upper
// torso, which holds the arm, the aim icon and (while it is in hand) the forearm with the
// weapon.
class FemaleThrowAnimation : public FemaleAnimation, public ThrowAnimation {
public:
    ~FemaleThrowAnimation() override;

    void init(int gender, int look, int weapon, engine::Node* node) override;
    // Pose 0 puts the weapon in hand, pose 2 throws it; pose 1 changes nothing.
    void replaceFrame(int id, int frame) override;
    void reset() override;
    void rotateUpperTorso(float degrees) override;
    // Also brings up the aim icon when the ex stands near.
    void rotateLowerTorso(float degrees) override;

    void throwFrame1(int weapon) override;
    void throwFrame2() override;

private:
    int m_look = 1;
    int m_weapon = 0;
    engine::RefPtr<QvSprite> m_legs, m_upperTorso, m_lowerTorso;
};
