/*
 * Maps script key names and SDL keycodes to GameKey values through one table, which also supplies
 * the name list for messages. Both lookups return nothing for a key the table lacks. The help
 * texts are a separate table, so a change of keys has to be made in both.
 */
#include "host/KeyNames.h"

#include <algorithm>
#include <cctype>

namespace host {

namespace {

struct KeyRule {
    const char* name;
    SDL_Keycode code;
    GameKey key;
};

// Names must be in lower case, because keyNamed() lowers its input before comparing: "Escape"
// becomes "escape" and matches.
const KeyRule kKeys[] = {
    {"return", SDLK_RETURN, kKeyConfirm},
    {"space", SDLK_SPACE, kKeyConfirm},
    {"escape", SDLK_ESCAPE, kKeyBack},
    {"p", SDLK_p, kKeyPause},
};

}  // namespace

std::optional<GameKey> keyNamed(const std::string& name) {
    std::string lower = name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const KeyRule& rule : kKeys)
        if (lower == rule.name) return rule.key;
    return std::nullopt;
}

std::optional<GameKey> keyForKeycode(SDL_Keycode code) {
    // The keypad's Enter is the same Return to a player.
    if (code == SDLK_KP_ENTER) code = SDLK_RETURN;
    for (const KeyRule& rule : kKeys)
        if (code == rule.code) return rule.key;
    return std::nullopt;
}

std::string keyNameList() {
    std::string list;
    for (const KeyRule& rule : kKeys) list += std::string(list.empty() ? "" : ", ") + rule.name;
    return list;
}

const std::vector<KeyHelp>& windowKeyHelp() {
    static const std::vector<KeyHelp> help = {
        {"F11, Alt+Enter", "switch between the window and fullscreen"},
        {"Return, Space", "press OK of the message box on top"},
        {"Escape",
         "pause or resume the play screen, go back from a screen over the title, and on the "
         "title ask whether to quit"},
        {"P", "pause or resume the play screen"},
    };
    return help;
}

}  // namespace host
