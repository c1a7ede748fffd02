#pragma once

#include <memory>
#include <optional>

#include "host/ExportedGameEntries.h"
#include "host/ScreenshotWriter.h"
#include "host/Script.h"

namespace host {

class Autoplay;
class DesktopBridge;
class FrameDriver;
class FrameInput;
class HostLoop;
class TraceWriter;

// What one run of the game holds while its frames go: the host's entries and bridge, the
// script or the tour, the trace, the autoplay, the screenshots and the frame driver. It lives
// apart from the loop's caller so that it can end when the run does, which in the browser is
// long after the call that started it.
class GameRun {
public:
    GameRun(HostLoop& loop, std::optional<Script> script);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Opens the trace and launches the game; false (logged) when either fails.
    bool begin();
    // Only valid after a successful begin.
    FrameDriver& driver() { return *m_driver; }
    // The run's exit status: 1 when a screenshot could not be written, else 0.
    int status() const;

private:
    bool launchGame() const;

    HostLoop& m_loop;
    ExportedGameEntries m_entries;
    ScreenshotWriter m_screenshots;
    std::unique_ptr<FrameInput> m_script;
    std::unique_ptr<DesktopBridge> m_bridge;
    std::unique_ptr<TraceWriter> m_trace;
    std::unique_ptr<Autoplay> m_autoplay;
    std::unique_ptr<FrameDriver> m_driver;
};

}  // namespace host
