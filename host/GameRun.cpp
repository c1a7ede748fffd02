/*
 * Sets up one run from the current options and ties its parts together. The constructor picks the
 * input source and connects renderer, bridge and keys; begin then opens the trace, launches the
 * game and builds the frame driver last, since that needs the script and the autoplay. Script and
 * tour alike ask the shared screenshot writer for pictures, which the driver's after-draw step
 * writes out.
 */
#include "host/GameRun.h"

#include <random>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "App/GameTypes.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "host/DesktopBridge.h"
#include "host/FrameDriver.h"
#include "host/HeadlessLoop.h"
#include "host/HostOptions.h"
#include "host/PlayStart.h"
#include "host/ScriptRunner.h"
#include "host/StartLanguage.h"
#include "host/TouchSink.h"
#include "host/TraceWriter.h"
#include "host/players/Autoplay.h"
#include "host/players/Tour.h"

namespace host {

namespace {

constexpr int kExitFailure = 1;

std::unique_ptr<FrameInput> makeScript(std::optional<Script> script, ScreenshotWriter& screenshots,
                                       GameEntries& entries) {
    auto screenshot = [&screenshots](const std::string& name) { screenshots.request(name); };
    // A script wins over the tour; with neither, the null result leaves the frame driver without a
    // script.
    if (script)
        return std::make_unique<ScriptRunner>(std::move(*script), HeadlessLoop::kStep,
                                              directorTouchSink(), screenshot, entries);
    if (HostOptions::current().tour)
        return std::make_unique<Tour>(directorTouchSink(), screenshot, entries);
    return nullptr;
}

}  // namespace

// m_screenshots must be declared before m_script: makeScript hands the script a callback that
// refers to the writer, and destruction in reverse order drops the script first.
GameRun::GameRun(HostLoop& loop, std::optional<Script> script)
    : m_loop(loop),
      m_screenshots(HostOptions::current().screenshotDir),
      m_script(makeScript(std::move(script), m_screenshots, m_entries)) {
    engine::Director::getInstance()->setRenderer(&loop.renderer());
    m_bridge = std::make_unique<DesktopBridge>(loop, m_entries);
    loop.sendKeysTo(m_entries);
}

GameRun::~GameRun() = default;

bool GameRun::begin() {
    const HostOptions& options = HostOptions::current();
    if (!options.tracePath.empty()) {
        m_trace = std::make_unique<TraceWriter>(options.tracePath);
        if (!m_trace->isOpen()) return false;
    }
    tellThePageOfTheSecondScreen();
    installPlayStart(options);
    if (!launchGame()) return false;
    applyStartLanguage(!options.headless);

    // Without --seed each run draws a fresh seed; a weapon index below 0 falls back to the arrow.
    if (options.autoplay)
        m_autoplay = std::make_unique<Autoplay>(
            options.seed ? *options.seed : std::random_device{}(),
            options.startWeapon >= 0 ? options.startWeapon : int(kWeaponArrow), directorTouchSink(),
            m_entries);
    // Screenshots are saved before present, because SDL leaves the back buffer's contents
    // undefined after presenting.
    m_driver = std::make_unique<FrameDriver>(
        options.frames, m_script.get(),
        [this] {
            engine::SdlRenderer& renderer = m_loop.renderer();
            m_screenshots.writePending(
                [&renderer](const std::string& path) { return renderer.saveScreenshot(path); });
            m_loop.present();
        },
        m_autoplay.get());
    // The filter runs after the script's turn, so a picture asked for at this boundary is already
    // pending and its frame is drawn.
    if (options.noDraw) m_driver->setDrawFilter([this] { return m_screenshots.hasPending(); });
    return true;
}

#ifdef __EMSCRIPTEN__
// The page fetches the resources the start left out once the game has moved on from the screen
// it starts with (the splash), so that they do not hold the title up.
void GameRun::tellThePageOfTheSecondScreen() {
    // Shared, because the lambda must exist before setSceneChangeHook returns the hook it is to
    // call first.
    auto previous = std::make_shared<engine::Director::SceneChangeHook>();
    *previous = engine::Director::getInstance()->setSceneChangeHook(
        [previous, screens = 0](engine::Scene* running) mutable {
            if (*previous) (*previous)(running);
            // Equality, not a minimum, makes the page hear of it once.
            if (++screens == 2) EM_ASM({ Module["secondScreenShown"](); });
        });
}
#else
void GameRun::tellThePageOfTheSecondScreen() {}
#endif

int GameRun::status() const {
    return m_screenshots.anyFailed() || (m_trace && m_trace->failed()) ? kExitFailure : 0;
}

bool GameRun::launchGame() const {
    engine::Application* app = engine::Application::getInstance();
    if (!app) {
        // No game registered: an empty screen keeps the loop honest.
        engine::Director::getInstance()->runWithScene(engine::Scene::create().get());
        return true;
    }
    if (app->applicationDidFinishLaunching()) return true;
    ENGINE_LOG_ERROR("host: the game did not finish launching");
    return false;
}

}  // namespace host
