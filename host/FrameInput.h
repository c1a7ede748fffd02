#pragma once

namespace host {

// What feeds a run at each frame boundary: a script or the tour, and beside either the autoplay.
// advance() is called once before each frame.
class FrameInput {
public:
    enum class Status { Running, Finished, Quit };
    virtual ~FrameInput() = default;
    virtual Status advance() = 0;
};

}  // namespace host
