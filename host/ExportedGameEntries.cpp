#include "host/ExportedGameEntries.h"

#include "App/Boot/HostEntries.h"

namespace host {

// The host's environment and calling class mean nothing on the desktop.
void ExportedGameEntries::addCoins(int32_t amount, bool showPrompt) {
    Java_com_ruvuzedideza_pelorin_pelorin_addCoinsJNI(nullptr, nullptr, amount, showPrompt);
}

void ExportedGameEntries::setVolume(int32_t level) {
    Java_com_ruvuzedideza_pelorin_pelorin_setVolume(nullptr, nullptr, level);
}

void ExportedGameEntries::showPrestitial() {
    Java_com_ruvuzedideza_pelorin_InterstitialAdManager_showPrestitial(nullptr, nullptr);
}

void ExportedGameEntries::pressKey(GameKey key) {
    GameKeys::press(key);
}

}  // namespace host
