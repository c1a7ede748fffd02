/*
 * Works out how large a window of the frame's shape can be on a display, then resizes and centres
 * it there. Both sizes come from one factor for width and height, capped at 1, so the frame is
 * never enlarged. Decorations are taken off the room before scaling and added back for placing.
 */
#include "host/WindowFit.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace host {

namespace {

constexpr engine::Size kSmallestWindow = {480, 360};

// The frame's shape scaled by `scale`, whole units.
engine::Size scaled(engine::Size frame, float scale) {
    // Rounding down keeps the result from outgrowing the room it was scaled for.
    return {std::floor(frame.width * scale), std::floor(frame.height * scale)};
}

float scaleToFit(engine::Size frame, engine::Size room) {
    return std::min(room.width / frame.width, room.height / frame.height);
}

}  // namespace

engine::Size minimumWindowSize(engine::Size frame) {
    // A 960x640 frame gets min(0.5, 0.5625), so 480x320; one already within the limit keeps its
    // size.
    return scaled(frame, std::min(1.0f, scaleToFit(frame, kSmallestWindow)));
}

engine::Size fittedWindowSize(engine::Size frame, engine::Size usableArea,
                              const Decorations& decorations) {
    const engine::Size room = {usableArea.width - float(decorations.left + decorations.right),
                               usableArea.height - float(decorations.top + decorations.bottom)};
    const engine::Size fitted = scaled(frame, std::min(1.0f, scaleToFit(frame, room)));
    const engine::Size smallest = minimumWindowSize(frame);
    // Both sizes share one shape, so comparing widths is enough; a room made negative by the
    // decorations ends here too.
    return fitted.width < smallest.width ? smallest : fitted;
}

std::optional<Decorations> knownDecorations(SDL_Window* window) {
    Decorations around;
    if (SDL_GetWindowBordersSize(window, &around.top, &around.left, &around.bottom,
                                 &around.right) != 0)
        return std::nullopt;
    // All zeros counts as not told yet, so a window without borders also gives none.
    if (around.top + around.left + around.bottom + around.right == 0) return std::nullopt;
    return around;
}

void fitWindowToDisplay(SDL_Window* window, engine::Size frame, const Decorations& around) {
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        ENGINE_LOG_INFO("host: no usable area for the window (%s); it keeps its size",
                        SDL_GetError());
        return;
    }
    const engine::Size size = fittedWindowSize(frame, {float(usable.w), float(usable.h)}, around);
    const int w = int(size.width), h = int(size.height);
    SDL_SetWindowSize(window, w, h);
    // SDL places the inside of the window: the decorations go around it.
    const int outerW = w + around.left + around.right, outerH = h + around.top + around.bottom;
    // A 960x640 frame in a 1280x600 area at 0, 0 under a 30 unit title bar becomes 855x570, placed
    // at 212, 30. The max keeps an oversized window's top left corner in the area.
    SDL_SetWindowPosition(window, usable.x + std::max(0, (usable.w - outerW) / 2) + around.left,
                          usable.y + std::max(0, (usable.h - outerH) / 2) + around.top);
    ENGINE_LOG_INFO(
        "host: window %dx%d with decorations %d, %d, %d, %d (top, left, bottom, right) in the "
        "usable area %dx%d at %d, %d",
        w, h, around.top, around.left, around.bottom, around.right, usable.w, usable.h, usable.x,
        usable.y);
}

}  // namespace host
