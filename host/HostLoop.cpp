#include "host/HostLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/ProgressStore.h"
#endif

#include <utility>

namespace host {

#ifdef __EMSCRIPTEN__

namespace {

// In memory, the frames of one display frame run for this long, which keeps the page
// responsive while a headless run goes many times faster than the display.
constexpr double kSliceMs = 12;

struct BrowserRun {
    HostLoop& loop;
    FrameDriver& driver;
    std::function<int()> finish;
    bool backToBack;
    uint64_t commitsSaved = 0;
};

// The page copies the data folder to the browser's storage after every step that committed
// progress, so closing the tab loses nothing the game saved.
void saveAfterCommit(BrowserRun& run) {
    const uint64_t commits = engine::ProgressStore::getInstance()->commitCount();
    if (commits == run.commitsSaved) return;
    run.commitsSaved = commits;
    EM_ASM({ Module["saveData"](); });
}

void browserFrame(void* arg) {
    auto* run = static_cast<BrowserRun*>(arg);
    const double sliceEnd = emscripten_get_now() + (run->backToBack ? kSliceMs : 0);
    bool going = true;
    do going = run->loop.step(run->driver);
    while (going && emscripten_get_now() < sliceEnd);
    saveAfterCommit(*run);
    if (going) return;
    emscripten_cancel_main_loop();
    const int status = run->finish();
    delete run;
    // The last commit happened as the run ended; the page learns the run is over, and how.
    EM_ASM(
        {
            Module["saveData"]();
            Module["runEnded"]($0);
        },
        status);
}

}  // namespace

int HostLoop::run(FrameDriver& driver, std::function<int()> finish) {
    // Frames pace themselves by the display (requestAnimationFrame); the call throws to leave
    // the caller's stack in place for the callbacks.
    emscripten_set_main_loop_arg(
        browserFrame, new BrowserRun{*this, driver, std::move(finish), !followsDisplay()}, 0, true);
    return 0;
}

#else

int HostLoop::run(FrameDriver& driver, std::function<int()> finish) {
    while (step(driver)) waitForNextStep();
    return finish();
}

#endif

}  // namespace host
