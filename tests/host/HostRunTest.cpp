#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "App/JavaCalls.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ProgressStore.h"
#include "engine/platform/Random.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "helpers/LogCapture.h"
#include "host/HostProgram.h"
#include "host/ScriptParser.h"

namespace {

namespace fs = std::filesystem;

// A tiny game: a blue screen that turns red where a tap ends, and remembers where it went.
class TapGame final : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        ++launches;
        auto* director = engine::Director::getInstance();
        // With the 64x48 frame of the tap test, one design point covers 2 by 2 pixels.
        director->setDesignResolutionSize(32, 24, engine::ResolutionPolicy::ExactFit);
        auto scene = engine::Scene::create();
        m_layer = engine::LayerColor::create({0, 0, 255, 255});
        scene->addChild(m_layer.get());
        director->getTouchDispatcher()->addTargetedDelegate(&m_touches, 0, true);
        director->runWithScene(scene.get());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    ~TapGame() override {
        // The dispatcher was given the address of a member, so it must forget it before the game
        // is destroyed.
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(&m_touches);
    }

    int launches = 0;
    std::vector<engine::Vec2> taps;

private:
    struct Touches final : engine::TargetedTouchDelegate {
        explicit Touches(TapGame& g) : game(g) {}
        // Claims the touch, so that its end is delivered here too.
        bool touchBegan(engine::Touch*) override { return true; }
        void touchEnded(engine::Touch* touch) override {
            game.taps.push_back(touch->getLocation());
            game.m_layer->setColor({255, 0, 0});
        }
        TapGame& game;
    } m_touches{*this};
    // A reference of its own keeps the layer alive for touchEnded, whatever happens to the scene.
    engine::RefPtr<engine::LayerColor> m_layer;
};

// A game for the window's habits: it runs `onLaunch` once the window is up, counts the frames it
// is given and notes background ("B") and foreground ("F").
class WindowGame final : public engine::Application {
public:
    explicit WindowGame(std::function<void()> onLaunch) : m_onLaunch(std::move(onLaunch)) {}
    bool applicationDidFinishLaunching() override {
        auto* director = engine::Director::getInstance();
        director->runWithScene(engine::Scene::create());
        // The callback captures `this`, so its id is kept for the destructor to remove it.
        m_frameCallback = director->addFrameEndCallback([this] { ++frames; });
        // Runs inside the launch, before a frame has been counted, so events pushed from here are
        // already queued when the loop starts.
        m_onLaunch();
        return true;
    }
    void applicationDidEnterBackground() override { lifecycle += "B"; }
    void applicationWillEnterForeground() override { lifecycle += "F"; }
    ~WindowGame() override {
        engine::Director::getInstance()->removeFrameEndCallback(m_frameCallback);
    }

    int frames = 0;
    std::string lifecycle;

private:
    std::function<void()> m_onLaunch;
    int m_frameCallback = 0;
};

// As the window manager would send it.
void pushEvent(uint32_t type, uint8_t windowEvent = 0) {
    // SDL copies the event into its queue, so a local one will do. For SDL_QUIT the window field
    // stays 0 and lies beyond what a quit event uses.
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

class HostRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("pelorin_host_run_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The runs here save into the test's folder, never the player's.
        engine::FileUtils::getInstance()->setWritablePath((dir / "data").string());
    }
    void TearDown() override {
        fs::remove_all(dir);
        engine::FileUtils::getInstance()->setWritablePath("");
    }

    // There is one script file per test, so a second call overwrites the first script and returns
    // the same path. The temporary stream closes at the end of its statement, so the text is on
    // disk before the path is used.
    std::string writeScript(const std::string& text) {
        const std::string path = (dir / "script.txt").string();
        std::ofstream(path) << text;
        return path;
    }

    // Runs the real program, windows on SDL's dummy video driver; gives its exit status and
    // what it wrote to stderr. Its default data folder is the test's own unless `environment`
    // says otherwise.
    std::pair<int, std::string> runBinary(const std::string& args,
                                          const std::string& environment = {}) {
        const std::string err = (dir / "stderr.txt").string();
        const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                                    (dir / "xdg").string() + "' " + environment + " " +
                                    std::string(PELORIN_BINARY_DIR) + "/pelorin " + args +
                                    " >/dev/null 2>" + err;
        const int status = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(err).rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    fs::path dir;
};

TEST_F(HostRunTest, ScriptedTapReachesTheGameAndTheScreenshotShowsIt) {
    TapGame game;
    const std::string script = writeScript("wait 0.05\ntap 8 6\nscreenshot tapped\n");
    // No --frames here: the run ends when the script does. The shots folder does not exist yet, so
    // the program has to create it.
    const int status =
        host::HostProgram().run({"--headless", "--size", "64x48", "--script", script,
                                 "--screenshot-dir", (dir / "shots").string(), "--seed", "7"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(game.launches, 1);
    ASSERT_EQ(game.taps.size(), 1u);
    EXPECT_EQ(game.taps[0], engine::Vec2(8, 6));  // design points, as written
    // The seed picked the random sequence.
    EXPECT_EQ(engine::random32(), engine::SeededRandomSource(7).next());
    // The run leaves its seeded source in place, which is what made the comparison above possible;
    // it is taken out so that later tests do not draw from it.
    engine::RandomSource::setCurrent(nullptr);

    SDL_Surface* picture = IMG_Load((dir / "shots" / "tapped.png").c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    // RGBA32 means the bytes R, G, B, A in that order on any machine, so pixel[0] is red whatever
    // format the file was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(picture);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 64);
    EXPECT_EQ(rgba->h, 48);
    // Row 20, column 30, at 4 bytes a pixel. Rows are stepped by pitch since they may be padded.
    // The untouched layer would read 0, 0, 255 here.
    const auto* pixel = static_cast<const uint8_t*>(rgba->pixels) + 20 * rgba->pitch + 30 * 4;
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
    SDL_FreeSurface(rgba);
    // The program leaves a clean director behind it.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(HostRunTest, FoldersGoToTheFileService) {
    auto* files = engine::FileUtils::getInstance();
    const std::string previousRoot = files->getResourceRoot();
    fs::create_directories(dir / "res");
    std::ofstream(dir / "res" / "weapons.xml") << "<weapons/>";
    EXPECT_EQ(
        host::HostProgram().run({"--headless", "--frames", "1", "--resources",
                                 (dir / "res").string(), "--data-dir", (dir / "data").string()}),
        0);
    EXPECT_EQ(files->getResourceRoot(), (dir / "res").string() + "/");
    EXPECT_EQ(files->getWritablePath(), (dir / "data").string() + "/");
    files->setResourceRoot(previousRoot);
    files->setWritablePath("");
}

TEST_F(HostRunTest, UnwritableScreenshotFolderFailsTheRun) {
    LogCapture log;
    // A plain file stands where the folder should be, so no picture can be created below it. The
    // run must report that once in the log and through status 1, not end as if all went well.
    std::ofstream(dir / "file") << "not a folder";
    const std::string script = writeScript("screenshot x\n");
    EXPECT_EQ(host::HostProgram().run({"--headless", "--size", "16x16", "--script", script,
                                       "--screenshot-dir", (dir / "file").string()}),
              1);
    EXPECT_EQ(log.countContaining("x.png was not written"), 1u);
}

TEST_F(HostRunTest, ProgramExitStatuses) {
    EXPECT_EQ(runBinary("--headless --frames 10").first, 0);
    EXPECT_EQ(runBinary("--help").first, 0);
    EXPECT_EQ(runBinary("--version").first, 0);

    auto [badOption, optionError] = runBinary("--headless --frames zero");
    EXPECT_EQ(badOption, 2);
    EXPECT_NE(optionError.find("--frames wants"), std::string::npos) << optionError;

    const std::string script = writeScript("wait 0.1\ntap 1 1\ntap 1 one\n");
    auto [badScript, scriptError] = runBinary("--headless --script " + script);
    EXPECT_EQ(badScript, 2);
    EXPECT_NE(scriptError.find(script + ":3: bad number 'one' for Y"), std::string::npos)
        << scriptError;

    // The window under the test's dummy video driver: frames run and screenshots are taken
    // from the drawn frame before it is shown.
    const std::string shot = writeScript("tap 1 1\nscreenshot windowed\n");
    EXPECT_EQ(
        runBinary("--size 64x48 --script " + shot + " --screenshot-dir " + dir.string()).first, 0);
    EXPECT_TRUE(fs::exists(dir / "windowed.png"));
    EXPECT_EQ(runBinary("--frames 3").first, 0);

    // Without its resources the game cannot start, and says so rather than running blind.
    fs::create_directories(dir / "empty");
    for (const std::string& folder : {(dir / "empty").string(), (dir / "missing").string()}) {
        auto [noResources, resourcesError] =
            runBinary("--headless --frames 1 --resources " + folder);
        EXPECT_EQ(noResources, 1) << folder;
        EXPECT_NE(resourcesError.find("cannot start"), std::string::npos) << resourcesError;
    }

    // A script that is not a plain file of a sane size is refused before anything opens.
    fs::create_directories(dir / "folder");
    fs::resize_file(writeScript(""), host::ScriptParser::kMaxScriptBytes + 1);
    for (const std::string& path :
         {(dir / "folder").string(), std::string("/dev/zero"), (dir / "script.txt").string()}) {
        auto [unreadable, unreadableError] = runBinary("--headless --script " + path);
        EXPECT_EQ(unreadable, 2) << path;
        EXPECT_NE(unreadableError.find("cannot read the script"), std::string::npos)
            << unreadableError;
    }

    auto [badRenderer, rendererError] = runBinary("--headless --frames 1 --renderer nosuch");
    EXPECT_EQ(badRenderer, 2);
    EXPECT_NE(rendererError.find("unknown renderer 'nosuch'"), std::string::npos);

    // A trace that cannot be opened or written fails the run, saying where and why.
    const std::pair<std::string, int> traces[] = {{"/dev/full", ENOSPC},
                                                  {(dir / "missing" / "t.jsonl").string(), ENOENT}};
    for (const auto& [path, error] : traces) {
        auto [traced, traceError] = runBinary("--headless --frames 10 --trace " + path);
        EXPECT_EQ(traced, 1) << path;
        EXPECT_NE(
            traceError.find("cannot write the trace to '" + path + "': " + std::strerror(error)),
            std::string::npos)
            << traceError;
    }
}

// A folder named on the command line that the game cannot save in stops the run; the default
// one only costs the saving, said once, and the log never claims a save that did not happen.
TEST_F(HostRunTest, DataFolderThatCannotBeUsed) {
    std::ofstream(dir / "file") << "not a folder";
    fs::create_directories(dir / "readonly");
    fs::permissions(dir / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
    const std::string file = (dir / "file").string();
    struct Case {
        const char* name;
        std::string args;
        std::string environment;
        int status;
        std::string said;
        size_t notSaved;  // lines saying progress will not be saved
        bool written;     // whether the log says the first start was saved
    };
    const Case cases[] = {
        {"given, a file", "--data-dir " + file, "", 2,
         "pelorin: cannot create the data folder " + file + "/: Not a directory", 0, false},
        {"given, beneath a file", "--data-dir " + file + "/sub", "", 2,
         "pelorin: cannot create the data folder " + file + "/sub/: Not a directory", 0, false},
        {"given, read-only", "--data-dir " + (dir / "readonly").string(), "", 2,
         "pelorin: cannot use the data folder " + (dir / "readonly").string() +
             "/: the game may not write in it: Permission denied",
         0, false},
        {"the default, beneath a file", "", "XDG_DATA_HOME='" + file + "'", 0,
         "cannot create the data folder " + file +
             "/pelorin/: Not a directory; progress will not "
             "be saved",
         1, false},
        {"the default, usable", "", "", 0, "first start: progress defaults written", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (::geteuid() == 0 && c.args.find("readonly") != std::string::npos) continue;
        auto [status, said] = runBinary("--headless --frames 5 " + c.args, c.environment);
        EXPECT_EQ(status, c.status);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        size_t notSaved = 0;
        for (size_t at = 0; (at = said.find("will not be saved", at)) != std::string::npos; ++at)
            ++notSaved;
        EXPECT_EQ(notSaved, c.notSaved) << said;
        EXPECT_EQ(said.find("written") != std::string::npos, c.written) << said;
    }
    fs::permissions(dir / "readonly", fs::perms::owner_all);
}

// Two games on one data folder would save over each other: while one runs, a second is
// refused, says why (in a window also in a message box) and touches nothing of the first's.
TEST_F(HostRunTest, ASecondGameOnTheSameDataFolderIsRefused) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::ProgressStore::destroyInstance();
    const std::string data = (dir / "data").string();
    std::pair<int, std::string> second;
    {
        WindowGame first([&] {
            engine::ProgressStore* progress = engine::ProgressStore::getInstance();
            progress->setIntegerForKey("coins", 1234);
            progress->flush();
            second = runBinary("--headless --frames 30 --seed 1 --data-dir " + data);
            progress->setStringForKey("weapons", "00023");
        });
        EXPECT_EQ(host::HostProgram().run({"--headless", "--frames", "1", "--data-dir", data}), 0);
    }
    EXPECT_EQ(second.first, 1);
    EXPECT_NE(second.second.find("pelorin: cannot start: the data folder " + data +
                                 "/ is in use by another running Pelorin"),
              std::string::npos)
        << second.second;
    engine::ProgressStore saved;
    ASSERT_TRUE(saved.open(data));
    EXPECT_EQ(saved.getIntegerForKey("coins"), 1234);
    EXPECT_EQ(saved.getStringForKey("weapons"), "00023");
    EXPECT_FALSE(saved.getBoolForKey("isReady")) << "the second game saved its first start";

    // In a window the player may not see stderr: the same words come up in a box, and the game
    // never starts.
    engine::DataFolderLock running(data);
    ASSERT_EQ(running.outcome(), engine::DataFolderLock::Outcome::Held);
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        std::vector<std::string> shown;
        auto previous = host::HostProgram::setStartRefusal(
            [&](const std::string& text) { shown.push_back(text); });
        bool launched = false;
        WindowGame refused([&] { launched = true; });
        std::vector<std::string> args = {"--size", "64x48", "--frames", "1", "--data-dir", data};
        if (headless) args.push_back("--headless");
        EXPECT_EQ(host::HostProgram().run(args), 1);
        host::HostProgram::setStartRefusal(previous);
        EXPECT_FALSE(launched);
        ASSERT_EQ(shown.size(), headless ? 0u : 1u);
        if (!headless) {
            EXPECT_NE(shown[0].find("in use by another running Pelorin"), std::string::npos);
        }
    }
}

// The player closes the window (the window manager sends the quit event) right after the game
// changed its progress, before any frame could commit it: the change is on the disk all the same.
TEST_F(HostRunTest, ClosingTheWindowCommitsProgress) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Drops a store that an earlier test may have opened on another folder, so that this run opens
    // one in its own data folder.
    engine::ProgressStore::destroyInstance();
    WindowGame game([] {
        engine::ProgressStore::getInstance()->setIntegerForKey("coins", 1234);
        pushEvent(SDL_QUIT);
    });
    const std::string data = (dir / "data").string();
    // The 600 frames are a backstop: if the quit event were missed, the run would still end and
    // the frame count below would show it.
    EXPECT_EQ(host::HostProgram().run({"--size", "64x48", "--frames", "600", "--data-dir", data}),
              0);
    EXPECT_EQ(game.frames, 0) << "the close event, not the frame limit, ended the run";
    // A second store reads the folder afresh, so the value can only come from the disk and not
    // from the first store's memory.
    engine::ProgressStore saved;
    ASSERT_TRUE(saved.open(data));
    EXPECT_EQ(saved.getIntegerForKey("coins"), 1234);
}

TEST_F(HostRunTest, WindowWithoutAnAudioDeviceRunsSilently) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    // SDL reads the driver hint when audio starts, so once audio is running the hint below would
    // have no effect.
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "SDL audio was started elsewhere";
    // Override priority makes the hint win over an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    LogCapture log;
    WindowGame game([] { engine::AudioEngine::getInstance()->playEffect("Bomb_hit.mp3"); });
    EXPECT_EQ(host::HostProgram().run(
                  {"--size", "64x48", "--frames", "3", "--data-dir", (dir / "data").string()}),
              0);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // Together with the hint reset this lets a later test start audio afresh.
    engine::AudioEngine::getInstance()->shutdown();
    EXPECT_EQ(game.frames, 3);
    // One line for the missing device and nothing at error level: silence is a normal way to run,
    // and all three frames are still given.
    EXPECT_EQ(log.countContaining("audio"), 1u);
    EXPECT_EQ(log.countAtLeast(engine::LogLevel::Error), 0u);
}

// The game lays itself out for the screen the host reports, so that must be the frame it is
// drawn in: a sized or fullscreen window fills with it unless --size fixes it.
TEST_F(HostRunTest, WindowOptionsGiveTheGameTheFrameItIsDrawnIn) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    struct Case {
        std::vector<std::string> args;
        engine::Size screen;
    };
    // --size decides when it is given; otherwise the frame takes the size of the window or
    // display, and with no option at all it is 1024 by 768. So 1280x720 with --size 64x48 must
    // report 64 by 48.
    const Case cases[] = {
        {{}, {1024, 768}},
        {{"--windowed", "1280x720"}, {1280, 720}},
        {{"--windowed", "1280x720", "--size", "64x48"}, {64, 48}},
        {{"--fullscreen"}, {1024, 768}},  // the dummy driver's one display mode
        {{"--fullscreen", "--size", "960x640"}, {960, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        engine::Size reported, frame;
        WindowGame game([&] {
            // Read during the launch, because JavaCalls stops answering once the run's bridge is
            // gone.
            reported = {float(JavaCalls::getScreenWidth()), float(JavaCalls::getScreenHeight())};
            frame = engine::Director::getInstance()->getFrameSize();
        });
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--frames", "1", "--data-dir", (dir / "data").string()});
        EXPECT_EQ(host::HostProgram().run(args), 0);
        EXPECT_EQ(reported, c.screen);
        EXPECT_EQ(frame, c.screen);
    }
}

// Losing focus and getting it back reach the game as background and foreground; a close while
// in the background still ends the run.
TEST_F(HostRunTest, WindowFocusIsTheGamesBackgroundAndForeground) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    WindowGame game([] {
        // All four events are queued during the launch and handled in this order, with the quit
        // last so that it arrives while the game is in the background.
        pushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
        pushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
        pushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        pushEvent(SDL_QUIT);
    });
    EXPECT_EQ(host::HostProgram().run(
                  {"--size", "64x48", "--frames", "600", "--data-dir", (dir / "data").string()}),
              0);
    // Focus lost gives B, focus gained F, and minimizing B again; closing adds no letter.
    EXPECT_EQ(game.lifecycle, "BFB");
}

}  // namespace
