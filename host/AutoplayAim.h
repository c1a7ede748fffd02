#pragma once

#include "engine/base/Geometry.h"

class Ex;
class GameScene;

namespace host {

// How the autoplay works out a throw: where the game's hit test looks for a body part, and the
// pull that carries the weapon there along the arc it will fly. Both follow the game's own
// rules rather than the pictures: the hit test places the ex's colliders by the layout's scale
// alone (not the ex's own scale) and tests the projectile at the aiming pivot plus its position.
namespace AutoplayAim {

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

}  // namespace AutoplayAim

}  // namespace host
