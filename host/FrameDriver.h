#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

class ScriptRunner;

// The part of every frame that both loops share: the script's work at the frame boundary, the
// director's step, and the decision whether the run goes on. With a script and no frame limit
// the run ends after the script's last command; a frame limit ends it at that many frames,
// whether or not the script is through.
class FrameDriver {
public:
    FrameDriver(std::optional<uint64_t> frameLimit, ScriptRunner* script);

    // One frame of dt seconds; false when the run is over (and nothing was stepped).
    bool frame(float dt);
    int exitCode() const { return m_exitCode; }
    // What went wrong, for stderr; empty after a normal end.
    const std::string& message() const { return m_message; }
    uint64_t framesRun() const { return m_frames; }

private:
    bool finish(int exitCode);

    std::optional<uint64_t> m_frameLimit;
    ScriptRunner* m_script;
    bool m_scriptDone = false;
    bool m_over = false;
    int m_exitCode = 0;
    std::string m_message;
    uint64_t m_frames = 0;
};

}  // namespace host
