#pragma once

#include <cstdint>

// What takes coins credited by the host while the play screen runs: its overlay (the running
// scene's child tagged 1), which shows the new balance and saves it.
class CoinCreditReceiver {
public:
    static constexpr int kOverlayTag = 1;

    virtual ~CoinCreditReceiver() = default;
    virtual void addCoins(int32_t amount) = 0;
};
