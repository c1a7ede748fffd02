#pragma once

#include "Gameplay/Thrower/MaleAnimation.h"
#include "Gameplay/Thrower/ThrowAnimation.h"

// The male thrower with a weapon thrown by hand: legs and a torso carrying the arm, the aim
// icon and (while it is in hand) the forearm with the weapon.
class MaleThrowAnimation : public MaleAnimation, public ThrowAnimation {
public:
    ~MaleThrowAnimation() override;

    void init(int gender, int look, int weapon, engine::Node* node) override;
    // Pose 0 puts the weapon in hand, pose 2 throws it; pose 1 changes nothing.
    void replaceFrame(int id, int frame) override;
    void reset() override;
    // Also brings up the aim icon when the ex stands near.
    void rotateTorso(float degrees) override;
    void rotateArms(float degrees) override;

    void throwFrame1(int weapon) override;
    void throwFrame2() override;

private:
    int m_look = 1;
    int m_weapon = 0;
    engine::RefPtr<QvSprite> m_legs, m_torso;
};
