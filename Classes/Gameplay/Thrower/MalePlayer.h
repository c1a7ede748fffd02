#pragma once

#include "Gameplay/Thrower/Player.h"

// The boy thrower: turns his torso, then his arms.
class MalePlayer : public Player {
public:
    static engine::RefPtr<MalePlayer> create(PlayField& field);
    explicit MalePlayer(PlayField& field) : Player(field) {}

    void prepareImage(int weapon) override;
    void attack() override;
    void applyRotation() override;
    engine::Rect getTouchRect() const override;
    engine::Vec2 getWeaponPos() const override;
};
