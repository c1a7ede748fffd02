#pragma once

namespace host {

struct HostOptions;

// --start play: the game opens on the play screen with the chosen ex (the thrower of the
// other gender) and the weapon in hand, skipping the splash and the menus.
void installPlayStart(const HostOptions& options);

}  // namespace host
