#pragma once

#include <cstdint>
#include <functional>

// What the host's incoming calls do, installed by the game at start-up. The host may call
// before the game is ready (or a test may call with nothing installed): a call without a
// handler is logged and does nothing.
class HostEntryHandlers {
public:
    using AddCoins = std::function<void(int32_t amount, bool showPrompt)>;
    using ShowPrestitial = std::function<void()>;
    using SetVolume = std::function<void(int32_t level)>;

    static HostEntryHandlers& instance();

    // An empty function removes the handler.
    void setAddCoins(AddCoins handler) { m_addCoins = std::move(handler); }
    void setShowPrestitial(ShowPrestitial handler) { m_showPrestitial = std::move(handler); }
    void setSetVolume(SetVolume handler) { m_setVolume = std::move(handler); }
    void clear();

    // Run the installed handler; false (and a log line) when there is none.
    bool addCoins(int32_t amount, bool showPrompt) const;
    bool showPrestitial() const;
    bool setVolume(int32_t level) const;

private:
    AddCoins m_addCoins;
    ShowPrestitial m_showPrestitial;
    SetVolume m_setVolume;
};
