#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Scene;
}

namespace host {

struct HostOptions;

// --start play: the game opens on the play screen with the chosen ex (the thrower of the
// other gender) and the weapon in hand, skipping the splash and the menus.
void installPlayStart(const HostOptions& options);

// A new play screen against the ex of `exGender` (2 a girl, 1 a boy) and `look` (1 to 3), with
// `weapon` in hand, set up as the store leaves it; null when it cannot be built. The tour and
// the benchmarks change the match-up with it until they can go through the menus.
engine::RefPtr<engine::Scene> makePlayScreen(int exGender, int look, int weapon);

}  // namespace host
