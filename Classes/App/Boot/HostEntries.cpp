/*
 * Exposes five C functions that the host finds by symbol name; each logs its arguments and
 * forwards them to HostEntryHandlers. Coins and volume can come from either of two host classes
 * and end in the same handler, so only the log wording tells the callers apart. The handler's true
 * or false result is dropped, so the host never learns whether a call took effect.
 */
#include "App/Boot/HostEntries.h"

#include "App/Boot/HostEntryHandlers.h"
#include "engine/base/Log.h"

// Kept in the executable's symbol table under these exact names, whether or not anything in
// the program calls them, so the host side can find them by name.
#define HOST_ENTRY extern "C" __attribute__((visibility("default"), used))

// The name is the link to the host: changing it here alone breaks the lookup. The two pointers
// stay unnamed because nothing reads them.
HOST_ENTRY void Java_com_ruvuzedideza_pelorin_pelorin_addCoinsJNI(void*, void*, int32_t amount,
                                                                  bool showPrompt) {
    ENGINE_LOG_INFO("host: addCoins %d %d", amount, showPrompt);
    HostEntryHandlers::instance().addCoins(amount, showPrompt);
}

HOST_ENTRY void Java_com_ruvuzedideza_pelorin_InterstitialAdManager_addCoinsJNI(void*, void*,
                                                                                int32_t amount,
                                                                                bool showPrompt) {
    ENGINE_LOG_INFO("host (ad manager): addCoins %d %d", amount, showPrompt);
    HostEntryHandlers::instance().addCoins(amount, showPrompt);
}

HOST_ENTRY void Java_com_ruvuzedideza_pelorin_InterstitialAdManager_showPrestitial(void*, void*) {
    ENGINE_LOG_INFO("host (ad manager): showPrestitial");
    HostEntryHandlers::instance().showPrestitial();
}

HOST_ENTRY void Java_com_ruvuzedideza_pelorin_pelorin_setVolume(void*, void*, int32_t level) {
    ENGINE_LOG_INFO("host: setVolume %d", level);
    HostEntryHandlers::instance().setVolume(level);
}

HOST_ENTRY void Java_com_ruvuzedideza_pelorin_InterstitialAdManager_setVolume(void*, void*,
                                                                              int32_t level) {
    ENGINE_LOG_INFO("host (ad manager): setVolume %d", level);
    HostEntryHandlers::instance().setVolume(level);
}
