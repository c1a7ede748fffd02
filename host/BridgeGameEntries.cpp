/*
 * Forwards each request to a static void method found by class and method name in the engine's
 * host bridge. The bridge's answer tells whether a method ran, and a false one becomes a logged
 * warning.
 */
#include "host/BridgeGameEntries.h"

#include "engine/base/Log.h"
#include "engine/platform/HostBridge.h"

namespace host {

namespace {
// Takes the call's result, so the call has already been made by the time this runs; the names
// serve only the message.
void reportMissing(bool ran, const char* className, const char* method) {
    if (!ran) ENGINE_LOG_WARN("host: the game has no %s.%s entry; nothing done", className, method);
}
}  // namespace

void BridgeGameEntries::addCoins(int32_t amount, bool showPrompt) {
    reportMissing(engine::HostBridge::getInstance()->callStaticVoidMethod(
                      kMainHostClass, "addCoinsJNI", amount, showPrompt),
                  kMainHostClass, "addCoinsJNI");
}

void BridgeGameEntries::setVolume(int32_t level) {
    reportMissing(
        engine::HostBridge::getInstance()->callStaticVoidMethod(kMainHostClass, "setVolume", level),
        kMainHostClass, "setVolume");
}

void BridgeGameEntries::showPrestitial() {
    reportMissing(engine::HostBridge::getInstance()->callStaticVoidMethod(kAdManagerHostClass,
                                                                          "showPrestitial"),
                  kAdManagerHostClass, "showPrestitial");
}

}  // namespace host
