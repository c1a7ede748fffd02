// The play screen's heaviest frames, drawn headless at 1024x768 on the software renderer as the
// tests and screenshots draw: the real game, launched as the host launches it, with an arrow's
// trail left on the field and then the flamethrower's flame at its fullest over the ex's death
// skeleton; then the play screen with both speech bubbles up, and with the store's panel open.
// Every frame from the flame's start to the death animation's end is timed, the update
// (scheduler, actions, the game's states) and the drawing apart, and the median and the 95th
// percentile are stated against the 16.7 ms of a 60 Hz frame. Beside each frame the same
// picture is drawn by raw SDL2 on its software renderer, as a game without our engine would
// draw it (see RawSdlFrame), and the engine's whole frame (update and drawing) is set against
// raw SDL's drawing alone. Start-up is timed as a player meets it: the program launched until
// its first frame is drawn (and the run ended).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/Boot/AppDelegate.h"
#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Gameplay/Faces/PlayOverlay.h"
#include "Gameplay/Overlay/HUD.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Play/GameStates.h"
#include "Menus/Store/DropDownMenu.h"
#include "RatioReport.h"
#include "RawSdlFrame.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "host/DesktopBridge.h"
#include "host/ExportedGameEntries.h"
#include "host/HeadlessLoop.h"
#include "host/HostOptions.h"
#include "host/PlayStart.h"
#include "host/ResourceLocation.h"
#include "host/TouchSink.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

constexpr int kRepetitions = 5;
constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr float kStep = 1.0f / 60;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    return values[at];
}

// Frames timed: the engine's update and drawing, and raw SDL drawing the same picture.
struct FrameTimes {
    std::vector<double> update, draw, raw;

    std::vector<double> whole() const {
        std::vector<double> sums;
        for (size_t i = 0; i < update.size(); ++i) sums.push_back(update[i] + draw[i]);
        return sums;
    }
    void add(const FrameTimes& more) {
        update.insert(update.end(), more.update.begin(), more.update.end());
        draw.insert(draw.end(), more.draw.begin(), more.draw.end());
        raw.insert(raw.end(), more.raw.begin(), more.raw.end());
    }
};

// Every repetition's frames by what they show, for the comparison printed at the end.
std::map<std::string, FrameTimes>& allFrames() {
    static std::map<std::string, FrameTimes> frames;
    return frames;
}

// The game launched once, as the host does it: the headless renderer, the desktop bridge, a
// seed, a scratch progress folder, straight onto the play screen.
class PlayStage {
public:
    PlayStage() : m_data("pelorin-play-bench") {
        engine::setMinimumLogLevel(engine::LogLevel::Error);
        host::HostOptions& options = host::HostOptions::current();
        options.headless = true;
        options.startPlay = true;
        engine::FileUtils::getInstance()->setResourceRoot(
            host::findResourceRoot(host::runningProgramDir()));
        engine::FileUtils::getInstance()->setWritablePath(m_data.path());
        engine::RandomSource::setCurrent(std::make_unique<engine::SeededRandomSource>(7));
        engine::Director::getInstance()->setFrameSize({1024, 768});
        m_loop = std::make_unique<host::HeadlessLoop>(options);
        m_loop->open();
        engine::Director::getInstance()->setRenderer(&m_loop->renderer());
        m_bridge = std::make_unique<host::DesktopBridge>(*m_loop, m_entries);
        host::installPlayStart(options);
        m_launched = engine::Application::getInstance()->applicationDidFinishLaunching();
    }

    bool launched() const { return m_launched && m_raw.ready(); }

    // One frame, its update and its drawing timed apart; then, when timed, the same picture
    // drawn by raw SDL.
    void frame(FrameTimes* times = nullptr) {
        engine::Director* director = engine::Director::getInstance();
        director->setDrawing(false);
        const Clock::time_point start = Clock::now();
        director->step(kStep);
        const Clock::time_point drawn = Clock::now();
        director->drawScene();
        m_loop->renderer().readPixel(0, 0);  // the frame is finished
        if (!times) return;
        times->update.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
        times->draw.push_back(msSince(drawn));
        record();
        const Clock::time_point rawStart = Clock::now();
        m_raw.draw(m_recorder.drawings());
        times->raw.push_back(msSince(rawStart));
    }
    void frames(double seconds) {
        for (int i = 0; i < int(seconds / kStep); ++i) frame();
    }

    // Both pictures of the frame drawn last, to look at side by side.
    void savePictures(const std::string& name) {
        m_loop->renderer().saveScreenshot("play-frame-" + name + "-engine.png");
        m_raw.save(("play-frame-" + name + "-raw-sdl.png").c_str());
    }

    GameScene* screen() const {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running ? dynamic_cast<GameScene*>(running->getChildByTag(GameScene::kTag))
                       : nullptr;
    }
    DropDownMenu* store() const {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        auto* hud =
            running ? dynamic_cast<HUD*>(running->getChildByTag(PlayOverlay::kTag)) : nullptr;
        return hud ? hud->getDropDown() : nullptr;
    }

    void newPlayScreen(int weapon) {
        engine::Director::getInstance()->replaceScene(host::makePlayScreen(2, 1, weapon));
        frames(0.5);
    }

    void changeWeapon(int weapon) {
        GameData::weapon() = weapon;
        if (GameScene* play = screen()) {
            play->setWeapon(weapon);
            play->prepareAnimation();
        }
        frames(0.5);
    }

    // The pull that sends a throw flat into the near ex's chest.
    void throwAtEx() {
        const host::TouchSink touch = host::directorTouchSink();
        touch(engine::TouchPhase::Began, {{0, {200, 380}}});
        frame();
        touch(engine::TouchPhase::Moved, {{0, {130, 400}}});
        frames(0.2);
        touch(engine::TouchPhase::Ended, {{0, {130, 400}}});
    }
    // The same, again after a wait while something on the screen holds the thrower (an
    // achievement's message, come up as the last round ended), until the throw is away.
    // False when it never went.
    bool throwAtExUntilAway() {
        for (int tries = 0; tries < 5; ++tries) {
            throwAtEx();
            GameScene* play = screen();
            if (play && !play->getStateMachine()->isInState(GameResume::instance())) return true;
            frames(3);
        }
        return false;
    }

private:
    // The frame's picture as raw SDL gets it: what the store's strip draws into its target
    // (in the update) and the scene.
    void record() {
        engine::Director* director = engine::Director::getInstance();
        m_recorder.start();
        director->setRenderer(&m_recorder);
        if (DropDownMenu* menu = store(); menu && menu->isShowing()) menu->getStore()->update(0);
        director->drawScene();
        director->setRenderer(&m_loop->renderer());
    }

    TempDir m_data;
    std::unique_ptr<host::HeadlessLoop> m_loop;
    host::ExportedGameEntries m_entries;
    std::unique_ptr<host::DesktopBridge> m_bridge;
    AppDelegate m_game;
    bool m_launched = false;
    RawFrameRecorder m_recorder{{1024, 768}};
    RawSdlFrame m_raw{1024, 768};
};

PlayStage& stage() {
    static PlayStage s;
    return s;
}

void report(benchmark::State& state, const std::string& shows, const FrameTimes& times) {
    allFrames()[shows].add(times);
    const std::vector<double> whole = times.whole();
    state.counters["median_ms"] = percentile(whole, 0.5);
    state.counters["p95_ms"] = percentile(whole, 0.95);
    state.counters["update_ms"] = percentile(times.update, 0.5);
    state.counters["draw_ms"] = percentile(times.draw, 0.5);
    state.counters["raw_sdl_ms"] = percentile(times.raw, 0.5);
    state.counters["median_share"] = percentile(whole, 0.5) / kFrameBudgetMs;
    state.counters["p95_share"] = percentile(whole, 0.95) / kFrameBudgetMs;
    state.counters["update_per_draw"] = percentile(times.update, 0.5) / percentile(times.draw, 0.5);
    state.counters["per_raw_sdl"] = percentile(whole, 0.5) / percentile(times.raw, 0.5);
}

// One kind of frame to time: each iteration builds its scene afresh (untimed), times `frames`
// frames, saves both pictures of frame `pictureAt` and undoes what must not carry over (untimed).
// `setUp` names what is missing when the scene cannot be built.
struct TimedScene {
    const char* label;
    int frames;
    int pictureAt;
    std::function<const char*(PlayStage&)> setUp;
    std::function<void(PlayStage&)> tearDown;
};

void timeScene(benchmark::State& state, const TimedScene& scene) {
    PlayStage& play = stage();
    if (!play.launched()) {
        state.SkipWithError("the game did not launch");
        return;
    }
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        if (const char* missing = scene.setUp(play)) {
            state.SkipWithError(missing);
            return;
        }
        state.ResumeTiming();
        for (int i = 0; i < scene.frames; ++i) {
            play.frame(&times);
            if (i == scene.pictureAt) play.savePictures(scene.label);
        }
        if (scene.tearDown) {
            state.PauseTiming();
            scene.tearDown(play);
            state.ResumeTiming();
        }
    }
    report(state, scene.label, times);
}

// Each iteration: a fresh play screen, an arrow thrown to leave its trail, then the flame thrown
// at the revived ex and every frame timed until her death animation is over.
void BM_HeaviestPlayFrames(benchmark::State& state) {
    timeScene(state, {"heaviest",
                      180,
                      60,
                      [](PlayStage& play) -> const char* {
                          play.newPlayScreen(kWeaponArrow);
                          play.throwAtEx();
                          play.frames(7);
                          // The weapon changed as the store changes it: the trail stays on the
                          // field.
                          play.changeWeapon(kWeaponFlamethrower);
                          return play.throwAtExUntilAway() ? nullptr : "the flame was never thrown";
                      },
                      {}});
}

// A fresh play screen with both speech bubbles up (the thrower's line and the ex's answer).
void BM_BubblesFrames(benchmark::State& state) {
    timeScene(state, {"bubbles",
                      60,
                      59,
                      [](PlayStage& play) -> const char* {
                          play.newPlayScreen(kWeaponArrow);
                          GameScene* screen = play.screen();
                          if (!screen) return "no play screen";
                          screen->updateThoughtBubbleText(false);
                          screen->showThoughtBubble(true);
                          play.frames(2.5);  // the answer comes two seconds after the line
                          return nullptr;
                      },
                      {}});
}

// The store's panel slid open over the play screen, and closed again after.
void BM_StorePanelFrames(benchmark::State& state) {
    auto slide = [](PlayStage& play) {
        play.store()->showMenuBodyCallBack();
        play.frames(1.5);
    };
    timeScene(state, {"store", 60, 59,
                      [slide](PlayStage& play) -> const char* {
                          play.newPlayScreen(kWeaponArrow);
                          if (!play.store()) return "no store on the play screen";
                          slide(play);
                          return nullptr;
                      },
                      slide});
}

// A player waits at most this long from launch to the first picture.
constexpr double kStartGoalMs = 30;

// The program itself, from launch to the end of a one-frame headless run.
void runProgram(benchmark::State& state, std::vector<std::string> extra) {
    const TempDir data("pelorin-start-bench");
    std::vector<std::string> args = {host::runningProgramDir() + "/pelorin",
                                     "--headless",
                                     "--frames",
                                     "1",
                                     "--seed",
                                     "7",
                                     "--data-dir",
                                     data.path()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start pelorin");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("pelorin failed");
            return;
        }
    }
    const std::chrono::duration<double, std::milli> each =
        (std::chrono::steady_clock::now() - started) / state.iterations();
    state.counters["per_start_goal"] = each.count() / kStartGoalMs;
}
// The first screen a player sees (the splash until the title is there).
void BM_StartToFirstFrame(benchmark::State& state) {
    runProgram(state, {});
}
void BM_StartToFirstPlayFrame(benchmark::State& state) {
    runProgram(state, {"--start", "play"});
}

BENCHMARK(BM_HeaviestPlayFrames)
    ->Iterations(2)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BubblesFrames)
    ->Iterations(2)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StorePanelFrames)
    ->Iterations(2)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrame)
    ->Iterations(10)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstPlayFrame)
    ->Iterations(10)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> frame = {"a 60 Hz frame, 16.7 ms"};
    const int status = RatioReport().run(argc, argv,
                                         {{"heaviest play frames, median / 60 Hz frame",
                                           "BM_HeaviestPlayFrames", frame, 0.5, "median_share"},
                                          {"heaviest play frames, p95 / 60 Hz frame",
                                           "BM_HeaviestPlayFrames", frame, 1.0, "p95_share"},
                                          {"heaviest play frames, engine / raw SDL (medians)",
                                           "BM_HeaviestPlayFrames",
                                           {"raw SDL drawing the same pictures"},
                                           0.5,
                                           "per_raw_sdl"},
                                          {"launch to first frame / 30 ms",
                                           "BM_StartToFirstFrame",
                                           {"the start-up goal"},
                                           1.0,
                                           "per_start_goal"},
                                          {"heaviest play frames, update / draw (medians)",
                                           "BM_HeaviestPlayFrames",
                                           {"the same frames' drawing"},
                                           0,
                                           "update_per_draw"}});
    // Every repetition's frames together, engine against raw SDL.
    for (const auto& [shows, times] : allFrames()) {
        const std::vector<double> whole = times.whole();
        const double engine = percentile(whole, 0.5), raw = percentile(times.raw, 0.5);
        std::printf(
            "%s play frame: engine %.2f ms (p95 %.2f ms), raw SDL %.2f ms (p95 %.2f ms), "
            "ratio %.2f\n",
            shows.c_str(), engine, percentile(whole, 0.95), raw, percentile(times.raw, 0.95),
            engine / raw);
    }
    // The scene goes before the renderer its textures live on.
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setRenderer(nullptr);
    return status;
}
