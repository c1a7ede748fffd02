#include "host/players/AimPredictor.h"

#include <cmath>
#include <numbers>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Gameplay/Balloon/BalloonTarget.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Play/AimInput.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Projectiles/ProjectileWeapon.h"
#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "Gameplay/Sprites/Collidable.h"
#include "Gameplay/Sprites/QvCollidableSprite.h"
#include "Gameplay/Thrower/Player.h"
#include "engine/core/Director.h"

namespace host::AimPredictor {

namespace {

// Long enough for any arc across the play screen; the flight is sampled at twice the frame rate.
constexpr double kLongestFlight = 6;
constexpr double kSampleStep = 1.0 / 120;

engine::Vec2 turned(engine::Vec2 v, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {static_cast<float>(v.x * std::cos(a) - v.y * std::sin(a)),
            static_cast<float>(v.x * std::sin(a) + v.y * std::cos(a))};
}

// The collider of the first part of that kind, or null.
QvCollidableSprite* colliderOf(const Ex& ex, int part) {
    AnimatableSkeleton* skeleton = ex.getIdleSkeleton();
    if (skeleton == nullptr) return nullptr;
    const auto& colliders = skeleton->getColliders();
    const auto& parts = ex.getBodyParts();
    for (size_t i = 0; i < colliders.size() && i < parts.size(); ++i)
        if (parts[i] == part) return colliders[i].get();
    return nullptr;
}

// In the ex's own points, as the hit test adds them to its position.
engine::Vec2 localCentre(const Ex& ex, int part) {
    if (part == kHitHead) {
        const QvCollidableSprite* head = colliderOf(ex, kHitHead);
        return head ? head->getPosition() + ex.getHeadZone().offset : engine::Vec2{};
    }
    const QvCollidableSprite* c = colliderOf(ex, part == kHitLeg ? kHitLeg : kHitTorso);
    if (c == nullptr) return {};
    const engine::Vec2 at = c->getPosition() + c->colliderOffset;
    if (part == kHitHeart) return at + turned(ex.getHeartZone().offset, -c->getRotation());
    const ColliderData& d = c->data;
    if (d.kind != kColliderBox) return at;
    // The box reaches a back and b forward on its first axis, d down and c up on its second.
    return at + turned({(d.b - d.a) / 2, (d.c - d.d) / 2}, -c->getRotation());
}

// Where the arc is at the target's x: the height, or NaN when it never gets there.
double heightAt(double x, engine::Vec2 start, double speed, double angle, double gravity) {
    for (double t = 0; t < kLongestFlight; t += kSampleStep) {
        const engine::Vec2 p = ProjectileWeapon::arc(t, start, speed, angle, gravity);
        if (p.x >= x) return p.y;
    }
    return std::nan("");
}

int countedPart(int part) {
    return part == kHitThigh || part == kHitShoe ? int(kHitLeg) : part;
}

}  // namespace

int steepestAim(int part) {
    return part == kHitTorso || part == kHitHeart ? 24 : 38;
}

engine::Vec2 partCentre(const Ex& ex, int part) {
    const float f = g_contentScaleFactor;
    const engine::Vec2 onLayer = ex.getPosition() + localCentre(ex, part) * f;
    return onLayer * (1 / f) - PlayLayout::aimingPivot(1);
}

float pullFor(GameScene& play, engine::Vec2 target) {
    Player* player = play.getPlayer();
    ProjectileWeapon* weapon = player->getWeapon();
    const float c = g_contentScaleFactor;
    const float pivotX = play.convertToWorldSpace(PlayLayout::aimingPivot(c)).x;
    if (weapon == nullptr) return pivotX - 50;
    // A spare projectile of the same weapon tells the speed of each power without touching
    // the one in hand.
    auto scratch = ProjectileWeapon::createFor(weapon->getWeaponType(), play);
    const engine::Vec2 start = weapon->getStartPosition();
    const double angle = player->getAimAngle();
    const double gravity = weapon->getGravity();
    auto heightWith = [&](float touchX) {
        const float power = AimInput::aimPower(touchX, pivotX, ISIPAD, c);
        scratch->prepareWeapon(power, float(angle));
        return heightAt(target.x, start, scratch->getLaunchSpeed(), angle, gravity);
    };
    // More pull (a smaller x) flies higher at the target: bisect on the touch's x.
    float weak = pivotX, strong = pivotX - 100;
    for (int i = 0; i < 30; ++i) {
        const float mid = (weak + strong) / 2;
        const double y = heightWith(mid);
        if (std::isnan(y) || y < target.y)
            weak = mid;
        else
            strong = mid;
    }
    return strong;
}

Prediction follow(Ex& ex, const Flight& flight, double speed) {
    const float f = g_contentScaleFactor;
    const engine::Vec2 pivot = PlayLayout::aimingPivot(f);
    const auto& parts = ex.getIdleSkeleton()->getColliders();
    Collidable probe;
    probe.data = {kColliderCircle, {}, flight.radius, 0, 0, 0};
    for (double t = 0; t < 4; t += 1.0 / 120) {
        probe.data.offset =
            ProjectileWeapon::arc(t, flight.start, speed, flight.angle, flight.gravity);
        const engine::Vec2 p = probe.data.offset * f + pivot;
        if (p.y < 0 || p.x > ex.getPosition().x + 400 * f) break;
        const Ex::Strike strike = ex.strikeOf(probe);
        if (strike.collider == Ex::Strike::kNoCollider) continue;
        const QvCollidableSprite& part = *parts[strike.collider];
        Prediction hit;
        hit.part = countedPart(strike.part);
        hit.offCentre =
            strike.part == kHitHeart || strike.part == kHitTorso
                ? p.distance(ex.heartCentre())
                : p.distance(ex.getPosition() + (part.getPosition() + part.colliderOffset) * f);
        return hit;
    }
    return {};
}

Prediction followToBalloon(const BalloonTarget& balloon, const Flight& flight, double speed) {
    const float f = g_contentScaleFactor;
    const engine::Vec2 pivot = PlayLayout::aimingPivot(f);
    const engine::Vec2 centre = balloon.colliderCentre();
    const float reach = (g_balloonCollider.a + flight.radius) * f + BalloonTarget::kAllowance;
    float nearest = std::numeric_limits<float>::max();
    for (double t = 0; t < 4; t += 1.0 / 120) {
        const engine::Vec2 p =
            ProjectileWeapon::arc(t, flight.start, speed, flight.angle, flight.gravity) * f + pivot;
        if (p.y < 0 || p.x > centre.x + 400 * f) break;
        nearest = std::min(nearest, p.distance(centre));
    }
    if (nearest > reach) return {};
    return {kAimBalloon, nearest};
}

}  // namespace host::AimPredictor
