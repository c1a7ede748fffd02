#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

// A modal box with a title, a text and one OK button, drawn by the engine above whatever screen
// is running. show() returns at once, as the game expects; the box then takes every touch until
// OK is tapped. Boxes asked for while one is up wait their turn. Game thread only.
class MessageBox {
public:
    struct Record {
        std::string title;
        std::string text;
        bool operator==(const Record&) const = default;
    };
    // How many asked-for boxes the record keeps (the oldest go first).
    static constexpr size_t kRecordLimit = 32;
    // How many boxes may wait behind the one on screen; a game asking for more is looping, and
    // the extra ones are dropped with a log line rather than piling up without end.
    static constexpr size_t kQueueLimit = 16;

    // Logs "Message box: <title>: <text>", records it, and shows it now or after those waiting.
    static void show(const std::string& title, const std::string& text);
    static bool isShowing();
    // The box on screen, if any.
    static Record current();
    // Where to tap to answer the box on screen, in design points ((0, 0) when there is none):
    // scripts and tests press it like a player would.
    static Vec2 okButtonCenter();
    static size_t waitingCount();
    // Closes the box on screen as tapping OK does; the next one waiting comes up.
    static void dismiss();
    // Every box asked for and accepted, oldest first.
    static const std::deque<Record>& shown();
    // Takes the box down without showing the waiting ones and forgets them and the record.
    static void reset();
};

}  // namespace engine
