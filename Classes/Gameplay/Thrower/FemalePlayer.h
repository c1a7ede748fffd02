#pragma once

#include "Gameplay/Thrower/Player.h"

// The girl thrower: turns her lower torso, then her upper torso.
class FemalePlayer : public Player {
public:
    static engine::RefPtr<FemalePlayer> create(PlayField& field);
    explicit FemalePlayer(PlayField& field) : Player(field) {}

    void prepareImage(int weapon) override;
    void attack() override;
    void applyRotation() override;
    engine::Rect getTouchRect() const override;
    engine::Vec2 getWeaponPos() const override;
};
