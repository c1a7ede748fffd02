#pragma once

#include "Gameplay/Thrower/MaleAnimation.h"

// The male thrower with the flamethrower: legs carrying the body that holds the flamethrower.
// It has one pose; aiming turns the body.
class MaleFlamethrower : public MaleAnimation {
public:
    ~MaleFlamethrower() override;

    void init(int gender, int look, int weapon, engine::Node* node) override;
    // The flamethrower is never drawn back or released: nothing changes.
    void replaceFrame(int id, int frame) override;
    void reset() override;
    void rotateTorso(float degrees) override;

private:
    engine::RefPtr<QvSprite> m_legs, m_body;
};
