#pragma once

#include "Gameplay/Projectiles/ProjectileWeapon.h"

// A thrown projectile (and the flamethrower's invisible flame point).
class PlayField;

class Throwable : public ProjectileWeapon {
public:
    static engine::RefPtr<Throwable> create(int weapon, PlayField& field);
    Throwable(int weapon, PlayField& field);

    void update(float dt) override;
};
