/*
 * Keeps one registered application in a function-local static; the destructor clears it only if it
 * names the object being destroyed, so destroying a refused second one leaves the first
 * registered.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application*& registered() {
    static Application* instance = nullptr;
    return instance;
}
}  // namespace

Application* Application::getInstance() {
    return registered();
}

Application::Application() {
    if (registered()) {
        ENGINE_LOG_ERROR("Application: one is already registered; the new one is ignored");
        return;
    }
    registered() = this;
}

Application::~Application() {
    if (registered() == this) registered() = nullptr;
}

void Application::applicationSurfaceRecreated() {}

}  // namespace engine
