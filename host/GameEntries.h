#pragma once

#include <cstdint>

#include "App/GameKeys.h"

namespace host {

// The game's incoming entries as the host calls them: what an offer wall or a rewarded video
// pays out, the volume the host wants, the house ad, and keys. The script's "host" lines and the
// host's own panels go through this, so tests can put a recorder in its place.
class GameEntries {
public:
    virtual ~GameEntries() = default;
    virtual void addCoins(int32_t amount, bool showPrompt) = 0;
    virtual void setVolume(int32_t level) = 0;
    virtual void showPrestitial() = 0;
    // A key the player pressed (the window's keys and the script's "key" lines).
    virtual void pressKey(GameKey key) = 0;
};

}  // namespace host
