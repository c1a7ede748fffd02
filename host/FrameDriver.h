#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace host {

class FrameInput;

// The part of every frame that both loops share: the script's work at the frame boundary, the
// director's step, what the host does with the drawn frame, and the decision whether the run
// goes on. With a script and no frame limit the run ends with the frame after the script's last
// command (so a screenshot asked for last is still taken); a frame limit ends it at that many
// frames, whether or not the script is through; "quit" ends it with the frame it is read in.
class FrameDriver {
public:
    // `afterDraw` runs once each frame is drawn: screenshots, then showing it in the window.
    // `player`, when given (the autoplay), has its turn after the script's commands and before
    // the step; it plays beside the script and never ends the run.
    FrameDriver(std::optional<uint64_t> frameLimit, FrameInput* script,
                std::function<void()> afterDraw, FrameInput* player = nullptr);

    // Asked before each step, once the script has had its say: false skips drawing that frame
    // (--no-draw draws only the frames a screenshot wants). Unset: every frame is drawn.
    void setDrawFilter(std::function<bool()> drawFrame) { m_drawFrame = std::move(drawFrame); }

    // One frame of dt seconds; false once the run is over (then nothing more is stepped).
    bool frame(float dt);
    uint64_t framesRun() const { return m_frames; }

private:
    bool scriptEndsRun();

    std::optional<uint64_t> m_frameLimit;
    FrameInput* m_script;
    std::function<void()> m_afterDraw;
    std::function<bool()> m_drawFrame;
    FrameInput* m_player;
    bool m_scriptDone = false;
    bool m_over = false;
    uint64_t m_frames = 0;
};

}  // namespace host
