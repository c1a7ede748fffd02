/*
 * Keeps the process-wide clock in one slot, built on first use and never left null.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {

namespace {
std::unique_ptr<Clock>& currentSlot() {
    static std::unique_ptr<Clock> clock = std::make_unique<ProcessorClock>();
    return clock;
}
}  // namespace

Clock& Clock::current() {
    return *currentSlot();
}

std::unique_ptr<Clock> Clock::setCurrent(std::unique_ptr<Clock> clock) {
    if (!clock) clock = std::make_unique<ProcessorClock>();
    // The parameter now holds the previous clock, so references taken earlier from current() last
    // only as long as the caller keeps it.
    std::swap(clock, currentSlot());
    return clock;
}

double ProcessorClock::seconds() const {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace engine
