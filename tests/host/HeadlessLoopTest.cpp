#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/Director.h"
#include "host/FrameDriver.h"
#include "host/HeadlessLoop.h"

namespace {

void previousHandler(int) {}

class HeadlessLoopTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { engine::Director::getInstance()->reset(); }
};

// A run without a frame limit goes on until a signal asks it to stop, and then ends normally
// after the frame in progress, leaving the handlers as they were.
TEST_P(HeadlessLoopTest, SignalStopsAnEndlessRunCleanly) {
    const int signal = GetParam();
    struct sigaction mine {
    }, seen{};
    mine.sa_handler = previousHandler;
    sigemptyset(&mine.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(sigaction(signal, &mine, &before), 0);

    host::HostOptions options;
    host::HeadlessLoop loop(options);
    host::FrameDriver* driverPtr = nullptr;
    host::FrameDriver driver(std::nullopt, nullptr, [&] {
        if (driverPtr->framesRun() == 3) std::raise(signal);
    });
    driverPtr = &driver;
    EXPECT_EQ(loop.run(driver, [] { return 0; }), 0);
    EXPECT_EQ(driver.framesRun(), 3u);

    ASSERT_EQ(sigaction(signal, nullptr, &seen), 0);
    EXPECT_EQ(seen.sa_handler, previousHandler);
    sigaction(signal, &before, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Signals, HeadlessLoopTest, ::testing::Values(SIGINT, SIGTERM));

}  // namespace
