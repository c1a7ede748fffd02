#include "host/HostProgram.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "host/FrameDriver.h"
#include "host/HeadlessLoop.h"
#include "host/HostOptions.h"
#include "host/ScriptParser.h"
#include "host/ScriptRunner.h"
#include "host/WindowLoop.h"

namespace host {

namespace {
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
}  // namespace

int HostProgram::run(const std::vector<std::string>& args) {
    HostOptionsResult parsed = parseHostOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "pelorin: %s\nTry 'pelorin --help'.\n", parsed.error.c_str());
        return kExitUsage;
    }
    if (parsed.options->showHelp) {
        std::fputs(hostUsage().c_str(), stdout);
        return 0;
    }
    if (parsed.options->showVersion) {
        std::printf("pelorin %s\n", PELORIN_VERSION);
        return 0;
    }
    HostOptions::current() = *parsed.options;
    resolveDefaultFolders(HostOptions::current());
    int status = start();
    engine::Director::getInstance()->reset();
    return status;
}

int HostProgram::start() {
    const HostOptions& options = HostOptions::current();
    std::unique_ptr<ScriptRunner> script;
    if (!options.scriptPath.empty()) {
        ScriptParseResult parsed = ScriptParser::parseFile(options.scriptPath);
        if (!parsed.script) {
            std::fprintf(stderr, "%s\n", parsed.error.c_str());
            return kExitUsage;
        }
        script = std::make_unique<ScriptRunner>(
            std::move(*parsed.script), HeadlessLoop::kStep, directorTouchSink(),
            [this](const std::string& name) { takeScreenshot(name); });
    }
    if (!checkRendererName()) return kExitUsage;

    engine::Director::getInstance()->setFrameSize(
        {float(options.frameWidth), float(options.frameHeight)});
    std::unique_ptr<WindowLoop> window;
    if (!options.headless) {
        window = std::make_unique<WindowLoop>(options);
        if (!window->open()) return kExitFailure;
    }
    if (!launchGame()) return kExitFailure;
    if (script) {
        // Checked after launch: the game registers its own host commands while starting.
        std::string problem = script->checkHostCommands();
        if (!problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return kExitUsage;
        }
    }

    FrameDriver driver(options.frames, script.get());
    int status = window ? window->run(driver) : HeadlessLoop().run(driver);
    if (!driver.message().empty()) std::fprintf(stderr, "%s\n", driver.message().c_str());
    return status;
}

bool HostProgram::launchGame() {
    engine::Application* app = engine::Application::getInstance();
    if (!app) {
        // No game registered: an empty screen keeps the loop honest.
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
    if (app->applicationDidFinishLaunching()) return true;
    ENGINE_LOG_ERROR("host: the game did not finish launching");
    return false;
}

bool HostProgram::checkRendererName() const {
    const std::string& wanted = HostOptions::current().rendererName;
    if (wanted.empty()) return true;
    std::string known;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        if (wanted == info.name) return true;
        known += std::string(known.empty() ? "" : ", ") + info.name;
    }
    std::fprintf(stderr, "pelorin: unknown renderer '%s' (available: %s)\n", wanted.c_str(),
                 known.c_str());
    return false;
}

void HostProgram::takeScreenshot(const std::string& name) const {
    ENGINE_LOG_WARN("host: screenshot %s skipped: nothing is drawn yet", name.c_str());
}

}  // namespace host
