#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The screens one screen opens another by. Each screen asks the registry for the next one by
// name, so no screen includes another's code; the start-up fills it in one place.
enum class Screen {
    kTitle,
    kTutorial,
    kAchievements,
    kMoreGames,
    kSelectEx,
    kPlay,
    kPrestitial,
    kCount,
};

class ScreenRegistry {
public:
    using SceneFactory = std::function<engine::RefPtr<engine::Scene>()>;
    using WindowFactory = std::function<engine::RefPtr<engine::Node>()>;

    // An empty factory takes the screen out.
    static void set(Screen screen, SceneFactory factory);
    // The language window opens over the screen it is asked from.
    static void setLanguageWindow(WindowFactory factory);
    // Builds the screen; null, with a log line, when none is registered or it cannot be built.
    static engine::RefPtr<engine::Scene> build(Screen screen);
    static engine::RefPtr<engine::Node> buildLanguageWindow();
    static bool has(Screen screen);
    static void clear();
};
