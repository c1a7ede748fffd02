#pragma once

#include <functional>

// What the running screen does when the game comes back to the foreground, called after the
// director has resumed. The play screen installs one that pauses its round (and shows the pause
// panel) unless it is already paused, so a throw never resumes by surprise; an empty handler
// removes it.
class ForegroundHandler {
public:
    using Handler = std::function<void()>;
    static void set(Handler handler);
    // The game is back: runs the installed handler, if any.
    static void run();
};
