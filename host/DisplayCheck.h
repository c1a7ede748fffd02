#pragma once

#include <optional>
#include <string>

namespace host {

// After SDL's video has started: when SDL fell back to a driver that shows nothing (offscreen
// or dummy) without being asked to by SDL_VIDEODRIVER, the window would run invisibly for
// ever. Gives the line that tells the player so, naming --headless; none when there is a
// display, or the invisible driver was asked for (tests do).
std::optional<std::string> missingDisplayMessage();

}  // namespace host
