#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/Script.h"
#include "host/TouchSink.h"

namespace host {

// Plays a parsed script at frame boundaries. The host calls advance() once before each frame;
// it runs every command due then, in order, and stops at the first one that takes time: wait,
// the lift of a tap (one frame later) or the frames of a drag.
class ScriptRunner {
public:
    // A "host NAME ARGS..." line calls the command registered under NAME with ARGS. It returns
    // an empty string when it did its work, otherwise what was wrong, which ends the run.
    using HostCommand = std::function<std::string(const std::vector<std::string>& args)>;
    static void registerCommand(const std::string& name, HostCommand handler);
    static void unregisterCommand(const std::string& name);

    using ScreenshotTaker = std::function<void(const std::string& name)>;

    // `step` is the frame time in seconds that waits and drags are counted in.
    ScriptRunner(Script script, double step, TouchSink touches, ScreenshotTaker screenshots);

    // Empty when every host line names a registered command, else "FILE:LINE: message".
    std::string checkHostCommands() const;

    enum class Status { Running, Finished, Quit, Failed };
    Status advance();
    // "FILE:LINE: message" after Failed.
    const std::string& error() const { return m_error; }

private:
    static std::map<std::string, HostCommand>& registry();
    // False when the command leaves work for later frames (or ended the run).
    bool execute(const ScriptCommand& c);
    bool continuePending();
    int framesFor(double seconds) const;
    void touch(engine::TouchPhase phase, int id, engine::Vec2 point);
    std::string located(const ScriptCommand& c, const std::string& message) const;

    Script m_script;
    double m_step;
    TouchSink m_touches;
    ScreenshotTaker m_screenshots;
    size_t m_next = 0;
    Status m_status = Status::Running;
    std::string m_error;

    int m_waitFrames = 0;
    bool m_tapPending = false;
    engine::Vec2 m_tapPoint;
    int m_dragFrame = 0, m_dragFrames = 0;  // a drag is on while m_dragFrame < m_dragFrames
    engine::Vec2 m_dragFrom, m_dragTo;
};

}  // namespace host
