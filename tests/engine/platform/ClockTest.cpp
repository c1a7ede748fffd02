/*
 * Checks that a test can put its own clock in place of the current one and hand the old one back,
 * and that processor time moves on under load.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

using namespace engine;

TEST(Clock, ManualClockReplacesTheCurrentOneUntilRestored) {
    auto manual = std::make_unique<ManualClock>(2.5);
    // Taken before the move, so the test can still drive the clock once it no longer owns it.
    ManualClock* clock = manual.get();
    auto previous = Clock::setCurrent(std::move(manual));

    EXPECT_DOUBLE_EQ(Clock::current().seconds(), 2.5);
    clock->advance(0.25);
    EXPECT_DOUBLE_EQ(Clock::current().seconds(), 2.75);
    clock->set(10);
    EXPECT_DOUBLE_EQ(Clock::current().seconds(), 10);

    Clock::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<ProcessorClock*>(&Clock::current()), nullptr);
    Clock::setCurrent(std::move(previous));
}

TEST(Clock, ProcessorTimeMovesForwardWithWork) {
    ProcessorClock clock;
    double start = clock.seconds();
    volatile double sink = 0;
    // Ends at the first visible tick; the bound keeps a clock that stands still from looping
    // forever.
    for (int i = 0; clock.seconds() == start && i < 100000000; ++i) sink = sink + i;
    EXPECT_GT(clock.seconds(), start);
}
