#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "App/GameKeys.h"

namespace host {

// The keys the host passes to the game: Return and Space confirm, Escape goes back, P pauses.
// Scripts name them "return", "space", "escape" and "p" (any case).
std::optional<GameKey> keyNamed(const std::string& name);
std::optional<GameKey> keyForKeycode(SDL_Keycode code);
// "return, space, escape, p", for messages.
std::string keyNameList();

// What the window's keys do, for --help and the manual page.
struct KeyHelp {
    const char* keys;
    const char* does;
};
const std::vector<KeyHelp>& windowKeyHelp();

}  // namespace host
