// Runs the real game binary headless, twice on one data folder.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/platform/ProgressStore.h"
#include "helpers/GameProgram.h"
#include "support/TempDir.h"

namespace {

// The quotes keep a folder name with spaces in one piece.
ProgramRun runFiveFrames(const std::string& dataDir) {
    return runGame("--headless --frames 5 --data-dir '" + dataDir + "'");
}

TEST(FirstStartScenario, FirstStartWritesTheDefaultsAndTheNextKeepsThem) {
    TempDir data;
    ProgramRun first = runFiveFrames(data.path());
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("first start: progress defaults written"), std::string::npos)
        << first.output;
    {
        // The block ends this store's life before the second game opens the same folder.
        engine::ProgressStore store;
        ASSERT_TRUE(store.open(data.path()));
        EXPECT_TRUE(store.getBoolForKey("isReady"));
        // The fallback of -1 tells a missing key from a stored number.
        EXPECT_EQ(store.getIntegerForKey("coins", -1), 300);
        EXPECT_EQ(store.getStringForKey("weapons"), "00003");
        // 777 differs from the default 300, so defaults written a second time could not pass for
        // kept progress.
        store.setIntegerForKey("coins", 777);  // what a round of play would leave behind
        // The next run is another process and sees only what has been written out.
        ASSERT_TRUE(store.flush());
    }
    ProgramRun second = runFiveFrames(data.path());
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.output.find("first start"), std::string::npos);
    EXPECT_NE(second.output.find("saved progress loaded (777 coins)"), std::string::npos)
        << second.output;
    // Opened afresh, so the value comes from what the second run left behind.
    engine::ProgressStore store;
    ASSERT_TRUE(store.open(data.path()));
    EXPECT_EQ(store.getIntegerForKey("coins"), 777);
}

}  // namespace
