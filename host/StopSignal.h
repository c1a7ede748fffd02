#pragma once

#include <csignal>

namespace host {

// While one exists, SIGINT and SIGTERM only raise a flag, so a headless run can end its frame
// and shut down cleanly. The previous handlers come back when it goes.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    static bool requested();

private:
    struct sigaction m_previousInt {};
    struct sigaction m_previousTerm {};
};

}  // namespace host
