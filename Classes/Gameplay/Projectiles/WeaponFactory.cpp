// The projectile of a weapon. Defined here, beside the projectiles, so the game's vocabulary in
// App/ needs nothing of their code.
#include "App/Utilities.h"
#include "Gameplay/Projectiles/ProjectileWeapon.h"
#include "engine/base/Log.h"

engine::RefPtr<ProjectileWeapon> Utilities::getWeapon(int weapon, PlayField& field) {
    engine::RefPtr<ProjectileWeapon> projectile = ProjectileWeapon::createFor(weapon, field);
    if (!projectile) ENGINE_LOG_WARN("Debug: no projectile for weapon %d", weapon);
    return projectile;
}
