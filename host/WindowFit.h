#pragma once

#include <SDL.h>

#include <optional>

#include "engine/base/Geometry.h"

namespace host {

// What the window manager puts around a window (title bar and borders), in window units.
struct Decorations {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The window for a frame on a display: the largest size of the frame's shape that fits the
// display's usable area (without its panels) together with the decorations, never larger than
// the frame itself and never smaller than minimumWindowSize.
engine::Size fittedWindowSize(engine::Size frame, engine::Size usableArea,
                              const Decorations& decorations);

// The smallest window of the frame's shape the player may shrink it to: one that fits 480x360,
// where the game's smallest layout still reads.
engine::Size minimumWindowSize(engine::Size frame);

// What the window manager has put around the window so far; none before it said (a window
// manager tells only once the window is shown, and some drivers have no decorations at all).
std::optional<Decorations> knownDecorations(SDL_Window* window);

// Sizes a window to fit its display with those decorations and centres it, frame and title
// bar, in the usable area.
void fitWindowToDisplay(SDL_Window* window, engine::Size frame, const Decorations& around);

}  // namespace host
