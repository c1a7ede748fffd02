#pragma once

#include <SDL.h>

#include "host/HostOptions.h"
#include "host/InputMapper.h"
#include "host/LifecycleTracker.h"

namespace host {

class FrameDriver;

// The windowed run: a resizable window showing the frame letterboxed, input from mouse and
// fingers, F11 for fullscreen, focus and minimise as background and foreground, one frame per
// animation interval until the window closes or the driver ends the run.
class WindowLoop {
public:
    explicit WindowLoop(const HostOptions& options);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Opens SDL video and the window; false (logged) when that fails.
    bool open();
    int run(FrameDriver& driver);

private:
    // False once the window is closed.
    bool pollEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void toggleFullscreen();
    void updateWindowSize();
    void waitForNextFrame(uint64_t frameStart) const;

    const HostOptions& m_options;
    bool m_videoStarted = false;
    SDL_Window* m_window = nullptr;
    InputMapper m_input;
    LifecycleTracker m_lifecycle;
};

}  // namespace host
