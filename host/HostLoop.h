#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class SdlRenderer;
}

namespace host {

class FrameDriver;
class GameEntries;

// What the program runs the game in: a window, or a picture in memory. It owns the renderer
// the director draws through. Its frames go one step at a time, so the same step serves the
// desktop's own loop and the browser's main loop, which calls back once per display frame.
class HostLoop {
public:
    virtual ~HostLoop() = default;

    // Makes the drawing surface and its renderer; false (logged) when that fails.
    virtual bool open() = 0;
    // One frame: what came in since the last step, then the game's frame. False once the
    // driver ends the run or the player (or a signal) stops it.
    virtual bool step(FrameDriver& driver) = 0;
    // Only valid after a successful open.
    virtual engine::SdlRenderer& renderer() = 0;
    // Shows the frame just drawn (nothing to show in memory).
    virtual void present() = 0;
    // The screen as the host reports it to the game, in pixels.
    virtual engine::Size screenPixels() const = 0;
    // Where the player's keys go; only a window has a keyboard.
    virtual void sendKeysTo(GameEntries& entries) { (void)entries; }

    // Steps until the run is over, then returns what `finish` returns (the exit status).
    // Natively it returns once the run is over. In the browser it hands the page back to the
    // browser's main loop and never returns: the caller's stack stays as it is (nothing on it
    // is destroyed), and `finish` runs when the last step is done.
    int run(FrameDriver& driver, std::function<int()> finish);

protected:
    // A window draws one frame per display frame; in memory frames go back to back.
    virtual bool followsDisplay() const = 0;
    // The pause between two native steps: a window waits for its next frame (or, in the
    // background, for an event); the run in memory goes straight on.
    virtual void waitForNextStep() {}
};

}  // namespace host
