/*
 * Holds a factory for each screen and one for the language window, and runs it whenever that
 * screen or window is asked for. Nothing built is kept here: the result goes straight to the
 * caller. Registration has to come before the first request, since an empty slot gives only a
 * warning and null.
 */
#include "App/ScreenRegistry.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// Created on the first call, so factories can be registered from start-up code whatever the order
// of static initialisation.
std::array<ScreenRegistry::SceneFactory, static_cast<size_t>(Screen::kCount)>& scenes() {
    static std::array<ScreenRegistry::SceneFactory, static_cast<size_t>(Screen::kCount)> slots;
    return slots;
}

ScreenRegistry::WindowFactory& languageWindow() {
    static ScreenRegistry::WindowFactory factory;
    return factory;
}

// Null for a value outside the array, kCount included, so callers must test the pointer before
// they use it.
ScreenRegistry::SceneFactory* slot(Screen screen) {
    const auto i = static_cast<size_t>(screen);
    return i < scenes().size() ? &scenes()[i] : nullptr;
}

}  // namespace

void ScreenRegistry::set(Screen screen, SceneFactory factory) {
    if (SceneFactory* s = slot(screen)) *s = std::move(factory);
}

void ScreenRegistry::setLanguageWindow(WindowFactory factory) {
    languageWindow() = std::move(factory);
}

engine::RefPtr<engine::Scene> ScreenRegistry::build(Screen screen) {
    SceneFactory* s = slot(screen);
    if (s == nullptr || !*s) {
        ENGINE_LOG_WARN("Debug: no screen %d to show", static_cast<int>(screen));
        return nullptr;
    }
    engine::RefPtr<engine::Scene> built = (*s)();
    if (!built) ENGINE_LOG_WARN("Debug: screen %d could not be built", static_cast<int>(screen));
    return built;
}

engine::RefPtr<engine::Node> ScreenRegistry::buildLanguageWindow() {
    if (!languageWindow()) {
        ENGINE_LOG_WARN("Debug: no language window to show");
        return nullptr;
    }
    return languageWindow()();
}

bool ScreenRegistry::has(Screen screen) {
    SceneFactory* s = slot(screen);
    return s != nullptr && static_cast<bool>(*s);
}

void ScreenRegistry::clear() {
    for (SceneFactory& s : scenes()) s = nullptr;
    languageWindow() = nullptr;
}
