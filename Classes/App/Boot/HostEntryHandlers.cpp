/*
 * Keeps the game's three host-call functions in one shared object and runs them through a single
 * helper, which refuses an empty one with a warning and otherwise calls a copy.
 */
#include "App/Boot/HostEntryHandlers.h"

#include "engine/base/Log.h"

namespace {

// Copies the handler before running it, so a handler that replaces itself keeps its own body.
template <typename F, typename... A>
bool run(const F& handler, const char* entry, A... args) {
    if (!handler) {
        ENGINE_LOG_WARN("host called %s, but the game has no handler for it; ignored", entry);
        return false;
    }
    F copy = handler;
    copy(args...);
    return true;
}

}  // namespace

HostEntryHandlers& HostEntryHandlers::instance() {
    // Created on first use with all handlers empty, so a host call that arrives before the game
    // installs anything is still answered, with false.
    static HostEntryHandlers handlers;
    return handlers;
}

void HostEntryHandlers::clear() {
    m_addCoins = nullptr;
    m_showPrestitial = nullptr;
    m_setVolume = nullptr;
}

bool HostEntryHandlers::addCoins(int32_t amount, bool showPrompt) const {
    return run(m_addCoins, "addCoinsJNI", amount, showPrompt);
}

bool HostEntryHandlers::showPrestitial() const {
    return run(m_showPrestitial, "showPrestitial");
}

bool HostEntryHandlers::setVolume(int32_t level) const {
    return run(m_setVolume, "setVolume", level);
}
