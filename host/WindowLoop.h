#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "host/GameEntries.h"
#include "host/HostLoop.h"
#include "host/HostOptions.h"
#include "host/InputMapper.h"
#include "host/LifecycleTracker.h"
#include "host/PointerCursor.h"
#include "host/QuitQuestion.h"

namespace host {

// The windowed run: a resizable window titled "Pelorin" with the game's icon, fitted to the
// screen, showing the frame scaled uniformly with bars around it, input from mouse and fingers,
// a pointing hand over what can be pressed, F11 or Alt+Enter for fullscreen, the game's keys
// (and Escape on the title to quit), focus and minimise as background and foreground, one frame
// per animation interval until the window closes or the driver ends the run.
class WindowLoop final : public HostLoop {
public:
    // The picture the window shows as its icon, a resource drawn from the game's art.
    static constexpr const char* kIconName = "pelorin_icon_64.png";

    explicit WindowLoop(const HostOptions& options);
    ~WindowLoop() override;
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    bool open() override;
    bool step(FrameDriver& driver) override;
    engine::SdlRenderer& renderer() override { return *m_renderer; }
    void present() override;
    // The frame: the game's screen, letterboxed into the window.
    engine::Size screenPixels() const override;
    void sendKeysTo(GameEntries& entries) override { m_entries = &entries; }

protected:
    bool followsDisplay() const override { return true; }
    void waitForNextStep() override;

private:
    // False once the window is closed.
    bool pollEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    // F11 and Alt+Enter switch fullscreen; the game's keys go to the quit question on the
    // title, else to the game.
    void handleKey(const SDL_Keysym& key);
    void toggleFullscreen();
    // Fits the frame to the window again, for drawing and for mapping touches.
    void updateWindowSize();
    void waitForNextFrame(uint64_t frameStart) const;
    void showIcon();
    // The window's drawing area in pixels, larger than its size on high-density screens.
    engine::Size drawablePixels() const;
    // The frame the options ask for, which a window of no given size is fitted to.
    engine::Size frameSize() const;

    const HostOptions& m_options;
    bool m_videoStarted = false;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<engine::SdlRenderer> m_renderer;
    InputMapper m_input;
    // Its cursors must go before the video subsystem does.
    std::unique_ptr<PointerCursor> m_cursor;
    LifecycleTracker m_lifecycle;
    QuitQuestion m_quitQuestion;
    GameEntries* m_entries = nullptr;
    // The window was fitted to the display before the window manager said what it puts
    // around it: the fit is done again on the first window event after it has.
    bool m_fitAwaitsDecorations = false;
    // Uncovered or resized since the last picture: drawn again even in the background.
    bool m_repaintWanted = false;
    // When the last frame ran, for the next one's step; 0 after a pause in the background.
    uint64_t m_lastFrame = 0;
    // When this step's frame began; none while in the background.
    std::optional<uint64_t> m_frameStart;
};

}  // namespace host
