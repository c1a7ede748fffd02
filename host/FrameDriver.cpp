#include "host/FrameDriver.h"

#include "engine/core/Director.h"
#include "host/ScriptRunner.h"

namespace host {

FrameDriver::FrameDriver(std::optional<uint64_t> frameLimit, ScriptRunner* script)
    : m_frameLimit(frameLimit), m_script(script) {}

bool FrameDriver::frame(float dt) {
    if (m_over) return false;
    if (m_frameLimit && m_frames >= *m_frameLimit) return finish(0);
    if (m_script && !m_scriptDone) {
        switch (m_script->advance()) {
            case ScriptRunner::Status::Running:
                break;
            case ScriptRunner::Status::Finished:
                m_scriptDone = true;
                if (!m_frameLimit) return finish(0);
                break;
            case ScriptRunner::Status::Quit:
                return finish(0);
            case ScriptRunner::Status::Failed:
                m_message = m_script->error();
                return finish(2);
        }
    }
    engine::Director::getInstance()->step(dt);
    ++m_frames;
    return true;
}

bool FrameDriver::finish(int exitCode) {
    m_over = true;
    m_exitCode = exitCode;
    return false;
}

}  // namespace host
