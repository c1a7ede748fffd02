#include "host/HostLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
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
};

void browserFrame(void* arg) {
    auto* run = static_cast<BrowserRun*>(arg);
    const double sliceEnd = emscripten_get_now() + (run->backToBack ? kSliceMs : 0);
    bool going = true;
    do going = run->loop.step(run->driver);
    while (going && emscripten_get_now() < sliceEnd);
    if (going) return;
    emscripten_cancel_main_loop();
    const int status = run->finish();
    delete run;
    // The page learns the run is over (and how) from the hook it may have set.
    EM_ASM(
        {
            if (Module["onRunEnd"]) Module["onRunEnd"]($0);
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
