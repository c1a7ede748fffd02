/*
 * Carries a run from its arguments to an exit status. run() answers help and version at once,
 * stores the options in HostOptions::current(), configures the engine and goes on to preview() or
 * start(). start() makes its checks before it opens a loop, then passes that loop to runGame(),
 * which connects script, bridge, trace and autoplay to a FrameDriver and runs the loop to its end.
 * The later steps read the shared options, so those must be stored first. Teardown happens in
 * start(), in a fixed order, whatever status runGame() returns.
 */
#include "host/HostProgram.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "App/GameTypes.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ProgressStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/WebLink.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "host/players/Autoplay.h"
#include "host/DesktopBridge.h"
#include "host/ExportedGameEntries.h"
#include "host/FrameDriver.h"
#include "host/HeadlessLoop.h"
#include "host/HostOptions.h"
#include "host/PlayStart.h"
#include "host/preview/PreviewProgram.h"
#include "host/ResourceLocation.h"
#include "host/ScreenshotWriter.h"
#include "host/ScriptParser.h"
#include "host/ScriptRunner.h"
#include "host/players/Tour.h"
#include "host/TraceWriter.h"
#include "host/WindowLoop.h"

namespace host {

namespace {
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Returned by reference so that setStartRefusal() can swap the handler in place. It starts empty,
// which selects the message box.
HostProgram::StartRefusal& startRefusal() {
    static HostProgram::StartRefusal show;
    return show;
}

// A box that cannot be shown is only logged: the caller has already put the same reason on stderr
// and returns its failure status either way.
void showStartRefusal(const std::string& text) {
    if (startRefusal()) {
        startRefusal()(text);
    } else if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pelorin", text.c_str(), nullptr) !=
               0) {
        ENGINE_LOG_WARN("host: cannot show a message box: %s", SDL_GetError());
    }
}
}  // namespace

HostProgram::StartRefusal HostProgram::setStartRefusal(StartRefusal show) {
    // After the swap the by-value parameter holds the previous handler, so returning it lets a
    // caller put that one back later.
    std::swap(show, startRefusal());
    return show;
}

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
    // Must come before configureEngine(), which takes its settings from the shared instance and
    // not from the parse result.
    HostOptions::current() = *parsed.options;
    configureEngine();
    if (parsed.options->preview) return preview();
    return start();
}

void HostProgram::configureEngine() const {
    const HostOptions& options = HostOptions::current();
    if (options.resourcesDir.empty()) {
        const std::string found = findResourceRoot(runningProgramDir());
        ENGINE_LOG_INFO("host: resources in %s", found.c_str());
        engine::FileUtils::getInstance()->setResourceRoot(found);
    } else {
        engine::FileUtils::getInstance()->setResourceRoot(options.resourcesDir);
    }
    if (!options.dataDir.empty())
        engine::FileUtils::getInstance()->setWritablePath(options.dataDir);
    // The seed is an optional, so a seed of 0 counts as given. Without one the engine's random
    // source is left as it is.
    if (options.seed)
        engine::RandomSource::setCurrent(
            std::make_unique<engine::SeededRandomSource>(*options.seed));
}

namespace {

// The game cannot show anything without its resource folder: a missing or empty one stops the
// run with a line saying so, rather than a silent black window.
bool resourcesPresent() {
    const std::string root = engine::FileUtils::getInstance()->getResourceRoot();
    std::error_code error;
    const bool folder = std::filesystem::is_directory(root, error);
    // An iterator that fails to open equals the end iterator, so an unreadable folder counts as
    // empty here too. Only the error code tells the two apart, which is why the message below
    // tests it before it says "empty".
    const bool empty = folder && std::filesystem::directory_iterator(root, error) ==
                                     std::filesystem::directory_iterator();
    if (folder && !empty && !error) return true;
    std::fprintf(stderr,
                 "pelorin: cannot start: the resource folder %s is %s (give the built "
                 "Resources folder with --resources DIR)\n",
                 root.c_str(),
                 !folder ? "missing"
                 : error ? "unreadable"
                         : "empty");
    return false;
}

}  // namespace

// Needs options.preview to be set, which run() has checked. The path goes straight from the
// resource check to the drawing, without claimDataFolder().
int HostProgram::preview() const {
    if (!resourcesPresent()) return kExitFailure;
    const HostOptions& options = HostOptions::current();
    std::string out = options.previewOut;
    if (out.empty()) out = options.screenshotDir + "/" + options.preview->defaultFileName();
    return PreviewProgram(*options.preview, options.previewColliders, out,
                          {float(options.frameWidth), float(options.frameHeight)})
        .run();
}

int HostProgram::start() {
    const HostOptions& options = HostOptions::current();
    // The whole script is checked before anything opens, so a mistake costs no window.
    std::optional<Script> script;
    if (!options.scriptPath.empty()) {
        ScriptParseResult parsed = ScriptParser::parseFile(options.scriptPath);
        if (!parsed.script) {
            std::fprintf(stderr, "pelorin: %s\n", parsed.error.c_str());
            return kExitUsage;
        }
        script = std::move(parsed.script);
    }
    // A wrong name is a usage error (status 2), found before the data folder is claimed or a
    // window opens.
    if (!checkRendererName()) return kExitUsage;
    if (!resourcesPresent()) return kExitFailure;
    // Held until the last commit below: two games on one folder would save over each other.
    std::unique_ptr<engine::DataFolderLock> lock;
    // A refusal is nonzero, so the value serves as both the test and the exit status.
    if (const int refused = claimDataFolder(lock)) return refused;
    engine::Director::getInstance()->setFrameSize(
        {float(options.frameWidth), float(options.frameHeight)});
    // The director will point at this loop's renderer, so the loop has to stay alive until the
    // teardown below has detached it.
    std::unique_ptr<HostLoop> loop;
    if (options.headless)
        loop = std::make_unique<HeadlessLoop>(options);
    else
        loop = std::make_unique<WindowLoop>(options);
    if (!loop->open()) return kExitFailure;
    // Links open in the browser only where a player sits at a window; headless they are logged.
    engine::WebLink::setHeadless(options.headless);
    // The status is kept rather than returned at once, because the teardown must also follow a run
    // that failed to launch.
    const int status = runGame(*loop, std::move(script));
    engine::WebLink::setHeadless(true);
    // However the run ended (the window closed, the script or a signal), what the game wrote
    // after the last frame's commit reaches the disk now.
    engine::ProgressStore::destroyInstance();
    // The scene goes before the renderer its textures live on.
    engine::Director::getInstance()->reset();
    // The loop is destroyed on return; a renderer pointer left in the director would then dangle.
    engine::Director::getInstance()->setRenderer(nullptr);
    return status;
}

// Held returns 0 with the lock filled in. Busy returns 1, whether the folder is the default or a
// named one. Every other failure leaves a reason and falls through to the end, where a named
// folder gives 2 and the default one lets the run go on without saving.
int HostProgram::claimDataFolder(std::unique_ptr<engine::DataFolderLock>& lock) const {
    const HostOptions& options = HostOptions::current();
    std::string reason;
    const std::string dir = engine::FileUtils::getInstance()->makeWritablePath(reason);
    if (!dir.empty()) {
        lock = std::make_unique<engine::DataFolderLock>(dir);
        if (lock->outcome() == engine::DataFolderLock::Outcome::Held) return 0;
        if (lock->outcome() == engine::DataFolderLock::Outcome::Busy) {
            const std::string text = "the data folder " + dir +
                                     " is in use by another running Pelorin; close that one "
                                     "first";
            std::fprintf(stderr, "pelorin: cannot start: %s\n", text.c_str());
            if (!options.headless) showStartRefusal("Pelorin cannot start: " + text + ".");
            return kExitFailure;
        }
        // The reason is copied out before the lock is destroyed. The caller then gets a null lock,
        // meaning that no folder is held.
        reason = "cannot use the data folder " + dir + ": " + lock->reason();
        lock.reset();
    }
    // A folder the player named is one they expect the game to save in.
    if (!options.dataDir.empty()) {
        std::fprintf(stderr, "pelorin: %s\n", reason.c_str());
        return kExitUsage;
    }
    ENGINE_LOG_ERROR("host: %s; progress will not be saved", reason.c_str());
    engine::ProgressStore::keepInMemoryOnly();
    return 0;
}

// The order of the locals matters: entries and screenshots are declared first because later
// objects are given references to them, and locals are destroyed in reverse order.
int HostProgram::runGame(HostLoop& loop, std::optional<Script> scriptText) {
    const HostOptions& options = HostOptions::current();
    ExportedGameEntries entries;
    ScreenshotWriter screenshots(options.screenshotDir);
    std::unique_ptr<FrameInput> script;
    auto screenshot = [&screenshots](const std::string& name) { screenshots.request(name); };
    // A script file wins over the tour. With neither, script stays null and the driver is given a
    // null pointer.
    if (scriptText)
        script = std::make_unique<ScriptRunner>(std::move(*scriptText), HeadlessLoop::kStep,
                                                directorTouchSink(), screenshot, entries);
    else if (options.tour)
        script = std::make_unique<Tour>(directorTouchSink(), screenshot, entries);

    engine::SdlRenderer& renderer = loop.renderer();
    engine::Director::getInstance()->setRenderer(&renderer);
    DesktopBridge bridge(loop, entries);
    loop.sendKeysTo(entries);
    // Opened before the launch, so a trace that cannot be written ends the run before the game
    // starts.
    std::unique_ptr<TraceWriter> trace;
    if (!options.tracePath.empty()) {
        trace = std::make_unique<TraceWriter>(options.tracePath);
        if (!trace->isOpen()) return kExitFailure;
    }
    installPlayStart(options);
    if (!launchGame()) return kExitFailure;

    // The thrower shares the run's seed when there is one and otherwise draws its own. A
    // startWeapon of -1 becomes kWeaponArrow, while 0 is passed on as a weapon.
    std::unique_ptr<Autoplay> autoplay;
    if (options.autoplay)
        autoplay = std::make_unique<Autoplay>(
            options.seed ? *options.seed : std::random_device{}(),
            options.startWeapon >= 0 ? options.startWeapon : int(kWeaponArrow), directorTouchSink(),
            entries);
    FrameDriver driver(
        options.frames, script.get(),
        [&] {
            // Saved before present(), because SDL leaves the back buffer's contents undefined once
            // it has been presented.
            screenshots.writePending(
                [&renderer](const std::string& path) { return renderer.saveScreenshot(path); });
            loop.present();
        },
        [&autoplay] {
            if (autoplay) autoplay->advance();
        });
    if (options.noDraw) driver.setDrawFilter([&screenshots] { return screenshots.hasPending(); });
    loop.run(driver);
    // A failed screenshot or trace write does not cut the run short; it shows up here, in the exit
    // status.
    return screenshots.anyFailed() || (trace && trace->failed()) ? kExitFailure : 0;
}

bool HostProgram::launchGame() const {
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

// The match is exact, including case: "software" is found where "Software" is not. Names that do
// not match are collected on the way, so the error can list what SDL offers.
bool HostProgram::checkRendererName() const {
    const std::string& wanted = HostOptions::current().rendererName;
    if (wanted.empty()) return true;
    std::string known;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        // A driver that cannot be queried is passed over and is also left out of the list.
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        if (wanted == info.name) return true;
        known += std::string(known.empty() ? "" : ", ") + info.name;
    }
    std::fprintf(stderr, "pelorin: unknown renderer '%s' (available: %s)\n", wanted.c_str(),
                 known.c_str());
    return false;
}

}  // namespace host
