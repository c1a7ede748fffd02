/*
 * Replays parsed commands as touches, screenshot requests and game entry calls, spread over frame
 * boundaries. A call to advance first lets continuePending finish a wait, tap or drag, then feeds
 * commands to execute until one returns false. Commands that take time leave their state in the
 * wait, tap and drag members, and the next command is not reached until that state has run out.
 */
#include "host/ScriptRunner.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
constexpr int kScriptTouchId = 0;  // tap and drag use the mouse's touch
}

ScriptRunner::ScriptRunner(Script script, double step, TouchSink touches,
                           ScreenshotTaker screenshots, GameEntries& entries)
    : m_script(std::move(script)),
      m_step(step > 0 ? step : 1.0 / 60),
      m_touches(std::move(touches)),
      m_screenshots(std::move(screenshots)),
      m_entries(entries) {}

ScriptRunner::Status ScriptRunner::advance() {
    // Finished and Quit are final: later calls do nothing.
    if (m_status != Status::Running) return m_status;
    if (!continuePending()) return m_status;
    while (m_next < m_script.commands.size()) {
        const ScriptCommand& c = m_script.commands[m_next++];
        if (!execute(c)) return m_status;
    }
    m_status = Status::Finished;
    return m_status;
}

// Carries on with what an earlier command left for this boundary; false while it still has
// frames to go.
bool ScriptRunner::continuePending() {
    // After a wait of 3 frames, the next two calls count down to 2 and 1 and return; the third
    // reaches 0 and goes on.
    if (m_waitFrames > 0 && --m_waitFrames > 0) return false;
    if (m_tapPending) {
        m_tapPending = false;
        touch(engine::TouchPhase::Ended, kScriptTouchId, m_tapPoint);
    }
    if (m_dragFrame < m_dragFrames) {
        ++m_dragFrame;
        // With 4 frames, t runs 0.25, 0.5, 0.75, 1, so the last move lands on the target before
        // the lift.
        float t = float(m_dragFrame) / float(m_dragFrames);
        touch(engine::TouchPhase::Moved, kScriptTouchId, m_dragFrom + (m_dragTo - m_dragFrom) * t);
        if (m_dragFrame < m_dragFrames) return false;
        touch(engine::TouchPhase::Ended, kScriptTouchId, m_dragTo);
    }
    return true;
}

bool ScriptRunner::execute(const ScriptCommand& c) {
    switch (c.op) {
        case ScriptOp::Wait:
            m_waitFrames = framesFor(c.seconds);
            return m_waitFrames == 0;
        case ScriptOp::Tap:
            touch(engine::TouchPhase::Began, kScriptTouchId, c.point);
            m_tapPending = true;
            m_tapPoint = c.point;
            return false;
        case ScriptOp::Down:
            touch(engine::TouchPhase::Began, c.touchId, c.point);
            return true;
        case ScriptOp::Move:
            touch(engine::TouchPhase::Moved, c.touchId, c.point);
            return true;
        case ScriptOp::Up:
            touch(engine::TouchPhase::Ended, c.touchId, c.point);
            return true;
        case ScriptOp::Drag:
            touch(engine::TouchPhase::Began, kScriptTouchId, c.point);
            m_dragFrom = c.point;
            m_dragTo = c.target;
            m_dragFrame = 0;
            // At least one frame, so a drag of 0 seconds still sends its move and lift at the next
            // boundary.
            m_dragFrames = std::max(1, framesFor(c.seconds));
            return false;
        case ScriptOp::Screenshot:
            m_screenshots(c.name);
            return true;
        case ScriptOp::Quit:
            m_status = Status::Quit;
            return false;
        case ScriptOp::AddCoins:
            m_entries.addCoins(c.value, c.flag);
            return true;
        case ScriptOp::SetVolume:
            m_entries.setVolume(c.value);
            return true;
        case ScriptOp::ShowPrestitial:
            m_entries.showPrestitial();
            return true;
        case ScriptOp::Key:
            m_entries.pressKey(c.key);
            return true;
    }
    return true;
}

int ScriptRunner::framesFor(double seconds) const {
    // Rounds to the nearest frame: at a step of 1/60, 0.5 s gives 30 and 0.005 s gives 0, which
    // makes a wait take no time.
    return int(std::lround(seconds / m_step));
}

void ScriptRunner::touch(engine::TouchPhase phase, int id, engine::Vec2 point) {
    m_touches(phase, {{id, point}});
}

}  // namespace host
