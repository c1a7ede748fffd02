// The play screen's heaviest frames, drawn headless at 1024x768 on the software renderer as the
// tests and screenshots draw: the real game, launched as the host launches it, with an arrow's
// trail left on the field and then the flamethrower's flame at its fullest over the ex's death
// skeleton. Every frame from the flame's start to the death animation's end is timed, the update
// (scheduler, actions, the game's states) and the drawing apart, and the median and the 95th
// percentile are stated against the 16.7 ms of a 60 Hz frame. Start-up is timed as a player
// meets it: the program launched until its first frame is drawn (and the run ended).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "App/Boot/AppDelegate.h"
#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Gameplay/Play/GameScene.h"
#include "RatioReport.h"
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
        engine::FileUtils::getInstance()->setWritablePath(m_data.path().string());
        engine::RandomSource::setCurrent(std::make_unique<engine::SeededRandomSource>(7));
        engine::Director::getInstance()->setFrameSize({1024, 768});
        m_loop = std::make_unique<host::HeadlessLoop>(options);
        m_loop->open();
        engine::Director::getInstance()->setRenderer(&m_loop->renderer());
        m_bridge = std::make_unique<host::DesktopBridge>(*m_loop, m_entries);
        host::installPlayStart(options);
        m_launched = engine::Application::getInstance()->applicationDidFinishLaunching();
    }

    bool launched() const { return m_launched; }

    // One frame, its update and its drawing timed apart.
    void frame(std::vector<double>* update, std::vector<double>* draw) {
        engine::Director* director = engine::Director::getInstance();
        director->setDrawing(false);
        const Clock::time_point start = Clock::now();
        director->step(kStep);
        const Clock::time_point drawn = Clock::now();
        director->drawScene();
        m_loop->renderer().readPixel(0, 0);  // the frame is finished
        if (update)
            update->push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
        if (draw) draw->push_back(msSince(drawn));
    }
    void frames(double seconds) {
        for (int i = 0; i < int(seconds / kStep); ++i) frame(nullptr, nullptr);
    }

    void newPlayScreen(int weapon) {
        engine::Director::getInstance()->replaceScene(host::makePlayScreen(2, 1, weapon));
        frames(0.5);
    }

    void changeWeapon(int weapon) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        GameData::weapon() = weapon;
        if (auto* screen = dynamic_cast<GameScene*>(running->getChildByTag(GameScene::kTag))) {
            screen->setWeapon(weapon);
            screen->prepareAnimation();
        }
        frames(0.5);
    }

    // The pull that sends a throw flat into the near ex's chest.
    void throwAtEx() {
        const host::TouchSink touch = host::directorTouchSink();
        touch(engine::TouchPhase::Began, {{0, {200, 380}}});
        frame(nullptr, nullptr);
        touch(engine::TouchPhase::Moved, {{0, {130, 400}}});
        frames(0.2);
        touch(engine::TouchPhase::Ended, {{0, {130, 400}}});
    }

private:
    bench::ScratchFolder m_data;
    std::unique_ptr<host::HeadlessLoop> m_loop;
    host::ExportedGameEntries m_entries;
    std::unique_ptr<host::DesktopBridge> m_bridge;
    AppDelegate m_game;
    bool m_launched = false;
};

PlayStage& stage() {
    static PlayStage s;
    return s;
}

// Each iteration: a fresh play screen, an arrow thrown to leave its trail, then the flame thrown
// at the revived ex and every frame timed until her death animation is over.
void BM_HeaviestPlayFrames(benchmark::State& state) {
    PlayStage& play = stage();
    if (!play.launched()) {
        state.SkipWithError("the game did not launch");
        return;
    }
    std::vector<double> update, draw, whole;
    for (auto _ : state) {
        state.PauseTiming();
        play.newPlayScreen(kWeaponArrow);
        play.throwAtEx();
        play.frames(7);
        // The weapon changed as the store changes it: the trail stays on the field.
        play.changeWeapon(kWeaponFlamethrower);
        play.throwAtEx();
        state.ResumeTiming();
        for (int i = 0; i < 180; ++i) play.frame(&update, &draw);
    }
    for (size_t i = 0; i < update.size(); ++i) whole.push_back(update[i] + draw[i]);
    state.counters["median_ms"] = percentile(whole, 0.5);
    state.counters["p95_ms"] = percentile(whole, 0.95);
    state.counters["update_ms"] = percentile(update, 0.5);
    state.counters["draw_ms"] = percentile(draw, 0.5);
    state.counters["median_share"] = percentile(whole, 0.5) / kFrameBudgetMs;
    state.counters["p95_share"] = percentile(whole, 0.95) / kFrameBudgetMs;
    state.counters["update_per_draw"] = percentile(update, 0.5) / percentile(draw, 0.5);
}

// The program itself, from launch to the end of a one-frame headless run.
void runProgram(benchmark::State& state, std::vector<std::string> extra) {
    const bench::ScratchFolder data("pelorin-start-bench");
    std::vector<std::string> args = {host::runningProgramDir() + "/pelorin",
                                     "--headless",
                                     "--frames",
                                     "1",
                                     "--seed",
                                     "7",
                                     "--data-dir",
                                     data.path().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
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
                                          {"heaviest play frames, update / draw (medians)",
                                           "BM_HeaviestPlayFrames",
                                           {"the same frames' drawing"},
                                           0,
                                           "update_per_draw"}});
    // The scene goes before the renderer its textures live on.
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setRenderer(nullptr);
    return status;
}
