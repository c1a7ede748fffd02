/*
 * Turns the flight time into evenly spaced dots. Each addTrail call recomputes the projectile's
 * point on the arc and fills the gap from the newest dot, and createTrail hands every dot's sprite
 * to the play field.
 */
#include "Gameplay/Projectiles/Trail.h"

#include <cmath>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Gameplay/Faces/PlayField.h"
#include "Gameplay/Projectiles/ProjectileWeapon.h"
#include "Gameplay/Sprites/QvSprite.h"

namespace {

constexpr uint8_t kDotOpacity = 100;
constexpr float kDotScale = 0.2f;

}  // namespace

engine::RefPtr<Trail> Trail::create(float gravity, int weapon, PlayField& field) {
    return engine::makeRef<Trail>(gravity, weapon, field);
}

Trail::Trail(float g, int weapon, PlayField& f) : gravity(g), weaponType(weapon), field(f) {}

void Trail::initValues(float speed, double angle) {
    launchSpeed = speed;
    launchAngle = angle;
}

void Trail::setInitialPosition(engine::Vec2 p) {
    initialPosition = p;
}

void Trail::addTrail(double t) {
    const engine::Vec2 c =
        ProjectileWeapon::arc(t, initialPosition, launchSpeed, launchAngle, gravity);
    if (dots.empty()) {
        dots.push_front(c);
        createTrail(c);
        return;
    }
    engine::Vec2 q = dots.front();
    const float dx = c.x - q.x;
    const float dy = c.y - q.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Besides waiting for a full step, this keeps a distance of zero from reaching the division
    // below.
    if (d < kDotSpacing) return;
    // With the projectile 50 units from the newest dot, two dots land at 20 and 40, and the last
    // 10 units are left over.
    const engine::Vec2 step{dx / d * kDotSpacing, dy / d * kDotSpacing};
    // The remainder past the last whole step waits for the next frame.
    for (int i = static_cast<int>(std::floor(d / kDotSpacing)); i > 0; --i) {
        q = q + step;
        dots.push_front(q);
        createTrail(q);
    }
}

void Trail::createTrail(engine::Vec2 p) {
    engine::RefPtr<QvSprite> dot = QvSprite::create(
        weaponType == kWeaponCrossbow ? "CircleStreak_red.png" : "CircleStreak.png");
    // A missing picture skips only the sprite; the position is already in dots, so the spacing
    // goes on unchanged.
    if (!dot) return;
    dot->setScale(kDotScale * g_contentScaleFactor);
    dot->setOpacity(kDotOpacity);
    // The dot layers are not scaled with the thrower.
    if (g_contentScaleFactor != 1) p = p * g_contentScaleFactor;
    dot->setPosition(p);
    field.addTrail(dot.get());
}
