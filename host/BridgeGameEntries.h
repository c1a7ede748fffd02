#pragma once

#include "host/GameEntries.h"

namespace host {

// The host class names the game's entries are exported for.
inline constexpr const char* kMainHostClass = "com/ruvuzedideza/pelorin/pelorin";
inline constexpr const char* kAdManagerHostClass = "com/ruvuzedideza/pelorin/InterstitialAdManager";

// Calls the game's entries where the game registered them in the host bridge: add coins and
// set volume under the main class, the house ad under the advertisement manager. An entry the
// game has not registered is logged and skipped, as a missing native method would be.
class BridgeGameEntries final : public GameEntries {
public:
    void addCoins(int32_t amount, bool showPrompt) override;
    void setVolume(int32_t level) override;
    void showPrestitial() override;
};

}  // namespace host
