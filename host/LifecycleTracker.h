#pragma once

#include <SDL.h>

namespace host {

// Turns window focus and minimise events into the application's background and foreground
// calls, each delivered once however many window events say the same thing.
class LifecycleTracker {
public:
    enum class Change { None, EnteredBackground, WillEnterForeground };

    Change handleWindowEvent(const SDL_WindowEvent& event);
    bool inBackground() const { return m_background; }

private:
    Change enterBackground();
    Change enterForeground();

    bool m_background = false;
};

}  // namespace host
