#pragma once

namespace host {

class FrameDriver;

// The run without a window: fixed steps back to back, until the driver ends the run or
// SIGINT/SIGTERM asks to stop (which ends it normally).
class HeadlessLoop {
public:
    static constexpr double kStep = 1.0 / 60;

    int run(FrameDriver& driver);
};

}  // namespace host
