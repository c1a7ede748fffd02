#pragma once

#include <limits>

#include "App/GameTypes.h"
#include "engine/base/Geometry.h"

class BalloonTarget;
class Ex;
class GameScene;

namespace host {

// How the host's players work out a throw, by the game's own rules rather than the pictures:
// where the game's hit test looks for a body part, the pull that carries the weapon there along
// the arc it will fly, and, following an arc, what the game's own hit test says it would strike.
// The hit test places the ex's colliders by the layout's scale alone (not the ex's own scale)
// and tests the projectile at the aiming pivot plus its position.
namespace AimPredictor {

// The autoplay aims from this many degrees up...
constexpr int kFlattestAim = 12;
// ...to this many for a part: an arc that falls steeply onto the chest meets the head first.
int steepestAim(int part);

// The middle of the area that counts as `part` (kHitHead: the head-shot circle; kHitHeart: the
// heart circle; kHitTorso, kHitLeg: their boxes; anything else: the torso), in the thrower's
// coordinates, where the projectile's position is given. The ex's origin when it has no such
// part.
engine::Vec2 partCentre(const Ex& ex, int part);

// The touch x whose power carries the weapon in hand through `target` (thrower coordinates) at
// the current aim; the pivot's x less 50 when nothing is in hand.
float pullFor(GameScene& play, engine::Vec2 target);

// An arc: where it starts and how it is thrown, in the thrower's coordinates, and the
// projectile's radius.
struct Flight {
    engine::Vec2 start;
    double angle = 0;
    double gravity = 0;
    float radius = 0;
};

// The body part an arc strikes (the thigh and shoe count as the leg; kAimBalloon: the balloon),
// and how far from the part's middle (the heart's for the chest): the smaller the surer.
struct Prediction {
    int part = kHitNone;
    float offCentre = std::numeric_limits<float>::max();
};

// The one throw aimed at a balloon instead of a part of the ex.
constexpr int kAimBalloon = -2;

// Follows the arc until the game's own hit test says it strikes a part of the ex, or it leaves
// past the ex or falls to the floor.
Prediction follow(Ex& ex, const Flight& flight, double speed);
// With a balloon up the throw is tested against it alone: the arc that comes nearest its
// middle, if it comes within the reach the balloon pops at.
Prediction followToBalloon(const BalloonTarget& balloon, const Flight& flight, double speed);

}  // namespace AimPredictor

}  // namespace host
