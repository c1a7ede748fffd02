/*
 * Runs each frame in a fixed order (script, other player, draw choice, director step, after-draw
 * work) and decides whether another follows.
 */
#include "host/FrameDriver.h"

#include "engine/core/Director.h"
#include "host/FrameInput.h"

namespace host {

FrameDriver::FrameDriver(std::optional<uint64_t> frameLimit, FrameInput* script,
                         std::function<void()> afterDraw, FrameInput* player)
    : m_frameLimit(frameLimit),
      m_script(script),
      m_afterDraw(std::move(afterDraw)),
      m_player(player) {}

bool FrameDriver::frame(float dt) {
    // With a limit of 3 the third call still steps but returns false; a fourth steps nothing.
    if (m_over || (m_frameLimit && m_frames >= *m_frameLimit)) {
        m_over = true;
        return false;
    }
    // Kept until after the step, so the frame that ends the run is still played.
    const bool last = scriptEndsRun();
    if (m_player) m_player->advance();
    engine::Director* director = engine::Director::getInstance();
    if (m_drawFrame) director->setDrawing(m_drawFrame());
    director->step(dt);
    ++m_frames;
    if (m_afterDraw) m_afterDraw();
    m_over = last || (m_frameLimit && m_frames >= *m_frameLimit);
    return !m_over;
}

// Plays the script's commands due at this boundary; true when this frame is the run's last.
bool FrameDriver::scriptEndsRun() {
    if (!m_script || m_scriptDone) return false;
    const FrameInput::Status status = m_script->advance();
    if (status == FrameInput::Status::Running) return false;
    m_scriptDone = true;
    // A finished script leaves a limited run going to its limit; Quit ends it regardless.
    return status == FrameInput::Status::Quit || !m_frameLimit;
}

}  // namespace host
