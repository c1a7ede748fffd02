#pragma once

#include <functional>
#include <string>

#include "host/FrameInput.h"
#include "host/GameEntries.h"
#include "host/Script.h"
#include "host/TouchSink.h"

namespace host {

// Plays a parsed script at frame boundaries. The host calls advance() once before each frame;
// it runs every command due then, in order, and stops at the first one that takes time: wait,
// the lift of a tap (one frame later) or the frames of a drag.
//
// Screenshots are asked for by name; the host takes them once the frame that follows is drawn,
// so a picture shows what the commands before it did.
class ScriptRunner : public FrameInput {
public:
    using ScreenshotTaker = std::function<void(const std::string& name)>;

    // `step` is the frame time in seconds that waits and drags are counted in. The "host"
    // lines call `entries`, which must outlive the runner.
    ScriptRunner(Script script, double step, TouchSink touches, ScreenshotTaker screenshots,
                 GameEntries& entries);

    Status advance() override;
    // False when the command leaves work for later frames (or ended the run).
    bool execute(const ScriptCommand& c);
    bool continuePending();
    int framesFor(double seconds) const;
    void touch(engine::TouchPhase phase, int id, engine::Vec2 point);

    Script m_script;
    double m_step;
    TouchSink m_touches;
    ScreenshotTaker m_screenshots;
    GameEntries& m_entries;
    size_t m_next = 0;
    Status m_status = Status::Running;

    int m_waitFrames = 0;
    bool m_tapPending = false;
    engine::Vec2 m_tapPoint;
    int m_dragFrame = 0, m_dragFrames = 0;  // a drag is on while m_dragFrame < m_dragFrames
    engine::Vec2 m_dragFrom, m_dragTo;
};

}  // namespace host
