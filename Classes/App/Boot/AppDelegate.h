#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Application.h"

namespace engine {
class Scene;
}

// The game's application object: the launch sequence, background and foreground, and what
// the host's incoming calls do.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationSurfaceRecreated() override;

    // The design size for a screen: the tablet layout up to 4:3-ish, then the two phone layouts.
    static engine::Size chooseDesignSize(float screenWidth, float screenHeight);

    // The incoming host calls.
    static void addCoins(int32_t amount, bool showPrompt);
    static void setVolume(int32_t level);
    static void showPrestitial();
    using SceneFactory = std::function<engine::RefPtr<engine::Scene>()>;
    // The game's screens in the screen registry, and the factories of the play screen's parts
    // (overlay, effects, balloon, bubbles) in their seams: the one place that wires them.
    static void installScreens();
    // For development and tests: the screen to start on in place of the splash (which then
    // does not run; the device-class constants are fixed here instead). Empty: the splash.
    static void setFirstScene(SceneFactory factory);

private:
    static void loadProgress();
    static void installHostEntries();
};
