/*
 * Turns SIGINT and SIGTERM into a flag to poll, for as long as an instance lives.
 */
#include "host/StopSignal.h"

namespace host {

namespace {
volatile std::sig_atomic_t g_stopRequested = 0;

void onStopSignal(int) {
    g_stopRequested = 1;
}
}  // namespace

StopSignal::StopSignal() {
    // Cleared before the handlers go in, so a signal arriving right after is kept.
    g_stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_previousInt);
    sigaction(SIGTERM, &action, &m_previousTerm);
}

StopSignal::~StopSignal() {
    sigaction(SIGINT, &m_previousInt, nullptr);
    sigaction(SIGTERM, &m_previousTerm, nullptr);
}

bool StopSignal::requested() {
    return g_stopRequested != 0;
}

}  // namespace host
