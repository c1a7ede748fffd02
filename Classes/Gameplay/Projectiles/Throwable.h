#pragma once

#include "Gameplay/Projectiles/ProjectileWeapon.h"

// A thrown projectile (and the flamethrower's invisible flame point).
class Throwable : public ProjectileWeapon {
public:
    static engine::RefPtr<Throwable> create(int weapon);
    explicit Throwable(int weapon);

    void update(float dt) override;
};
