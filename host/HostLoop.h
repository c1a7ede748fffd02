#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class SdlRenderer;
}

namespace host {

class FrameDriver;
class GameEntries;

// What the program runs the game in: a window, or a picture in memory. It owns the renderer
// the director draws through.
class HostLoop {
public:
    virtual ~HostLoop() = default;

    // Makes the drawing surface and its renderer; false (logged) when that fails.
    virtual bool open() = 0;
    // Frames until the driver ends the run or the player (or a signal) stops it.
    virtual void run(FrameDriver& driver) = 0;
    // Only valid after a successful open.
    virtual engine::SdlRenderer& renderer() = 0;
    // Shows the frame just drawn (nothing to show in memory).
    virtual void present() = 0;
    // The screen as the host reports it to the game, in pixels.
    virtual engine::Size screenPixels() const = 0;
    // Where the player's keys go; only a window has a keyboard.
    virtual void sendKeysTo(GameEntries& entries) { (void)entries; }
};

}  // namespace host
