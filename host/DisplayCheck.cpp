/*
 * Compares the video driver SDL runs with the one asked for, and yields a message only when an
 * invisible driver was picked unasked.
 */
#include "host/DisplayCheck.h"

#include <SDL.h>

#include <cstring>

namespace host {

std::optional<std::string> missingDisplayMessage() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
        return std::nullopt;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An empty hint counts as not asked.
    if (asked && *asked) return std::nullopt;
    return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY name none); run "
           "'pelorin --headless' to play without one";
}

}  // namespace host
