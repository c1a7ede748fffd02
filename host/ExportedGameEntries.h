#pragma once

#include "host/GameEntries.h"

namespace host {

// Calls the game's exported entries by their native-method names, as the host application on
// a phone would: add coins and set volume under the main class, the house ad under the
// advertisement manager. An entry the game has not hooked up yet is logged by the game and
// does nothing.
class ExportedGameEntries final : public GameEntries {
public:
    void addCoins(int32_t amount, bool showPrompt) override;
    void setVolume(int32_t level) override;
    void showPrestitial() override;
    void pressKey(GameKey key) override;
};

}  // namespace host
