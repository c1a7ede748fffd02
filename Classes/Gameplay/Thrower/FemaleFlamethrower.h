#pragma once

#include "Gameplay/Thrower/FemaleAnimation.h"

// The female thrower with the flamethrower: legs carrying the body that holds the flamethrower.
// It has one pose; aiming turns the body.
class FemaleFlamethrower : public FemaleAnimation {
public:
    ~FemaleFlamethrower() override;

    void init(int gender, int look, int weapon, engine::Node* node) override;
    // The flamethrower is never drawn back or released: nothing changes.
    void replaceFrame(int id, int frame) override;
    void reset() override;
    void rotateLowerTorso(float degrees) override;

private:
    engine::RefPtr<QvSprite> m_legs, m_body;
};
