/*
 * Sends window events to host::LifecycleTracker and checks both the change it returns and the
 * notices the application receives. Losing focus and being minimised can overlap, so the tests
 * look for one notice per real change, and for correct tracking when no application exists.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "host/LifecycleTracker.h"

namespace {

class CountingApplication final : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls += "B"; }
    void applicationWillEnterForeground() override { calls += "F"; }
    // One letter per notice, in order, so a doubled or swapped notice shows up in the string.
    std::string calls;
};

SDL_WindowEvent windowEvent(SDL_WindowEventID id) {
    SDL_WindowEvent e{};
    e.type = SDL_WINDOWEVENT;
    e.event = id;
    return e;
}

TEST(LifecycleTracker, FocusAndMinimiseReachTheApplicationOnceEach) {
    // The tracker is not handed this object, yet its notices must arrive here.
    CountingApplication app;
    host::LifecycleTracker tracker;
    using Change = host::LifecycleTracker::Change;
    const std::pair<SDL_WindowEventID, Change> steps[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, Change::None},  // already in front at the start
        {SDL_WINDOWEVENT_FOCUS_LOST, Change::EnteredBackground},
        {SDL_WINDOWEVENT_MINIMIZED, Change::None},  // minimising after losing focus: still one
        {SDL_WINDOWEVENT_RESTORED, Change::WillEnterForeground},
        {SDL_WINDOWEVENT_FOCUS_GAINED, Change::None},
        {SDL_WINDOWEVENT_MINIMIZED, Change::EnteredBackground},
        {SDL_WINDOWEVENT_FOCUS_GAINED, Change::WillEnterForeground},
        {SDL_WINDOWEVENT_RESIZED, Change::None},
    };
    for (const auto& [id, change] : steps) {
        SCOPED_TRACE(int(id));
        EXPECT_EQ(tracker.handleWindowEvent(windowEvent(id)), change);
    }
    // Focus lost gives B, restored F, minimised B and focus gained F; the other four steps add
    // nothing.
    EXPECT_EQ(app.calls, "BFBF");
    EXPECT_FALSE(tracker.inBackground());
}

TEST(LifecycleTracker, WorksWithoutAnApplication) {
    // A precondition: an application left over from another test would make this one prove
    // nothing.
    ASSERT_EQ(engine::Application::getInstance(), nullptr);
    host::LifecycleTracker tracker;
    EXPECT_EQ(tracker.handleWindowEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)),
              host::LifecycleTracker::Change::EnteredBackground);
    EXPECT_TRUE(tracker.inBackground());
}

}  // namespace
