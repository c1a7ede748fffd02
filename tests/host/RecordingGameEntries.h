#pragma once

#include <string>
#include <vector>

#include "host/GameEntries.h"

// Writes down every call the host makes into the game, as short text: "addCoins 50 1",
// "setVolume 0", "showPrestitial", "key 1".
class RecordingGameEntries final : public host::GameEntries {
public:
    void addCoins(int32_t amount, bool showPrompt) override {
        calls.push_back("addCoins " + std::to_string(amount) + (showPrompt ? " 1" : " 0"));
    }
    void setVolume(int32_t level) override {
        calls.push_back("setVolume " + std::to_string(level));
    }
    void showPrestitial() override { calls.push_back("showPrestitial"); }
    void pressKey(GameKey key) override { calls.push_back("key " + std::to_string(key)); }

    std::vector<std::string> calls;
};
