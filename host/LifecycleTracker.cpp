/*
 * Sorts SDL window events into two groups and keeps one flag, m_background, which each transition
 * tests before it acts. A focus loss followed by a minimise therefore gives EnteredBackground and
 * then None.
 */
#include "host/LifecycleTracker.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace host {

LifecycleTracker::Change LifecycleTracker::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return enterBackground();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return enterForeground();
        default:
            return Change::None;
    }
}

LifecycleTracker::Change LifecycleTracker::enterBackground() {
    if (m_background) return Change::None;
    // The flag flips before the application is told, so the change counts and is returned even
    // when there is no Application instance to call.
    m_background = true;
    ENGINE_LOG_INFO("host: entered background");
    if (auto* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
    return Change::EnteredBackground;
}

LifecycleTracker::Change LifecycleTracker::enterForeground() {
    if (!m_background) return Change::None;
    m_background = false;
    ENGINE_LOG_INFO("host: will enter foreground");
    if (auto* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
    return Change::WillEnterForeground;
}

}  // namespace host
