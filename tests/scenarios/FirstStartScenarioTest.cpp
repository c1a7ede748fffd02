// Runs the real game binary headless, twice on one data folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "engine/platform/ProgressStore.h"
#include "helpers/TempDir.h"

namespace {

struct GameRun {
    int status = -1;
    std::string output;
};

GameRun runGame(const std::string& dataDir) {
    const std::string command = std::string("'") + PELORIN_BINARY_DIR +
                                "/pelorin' --headless --frames 5 --data-dir '" + dataDir + "' 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    run.status = pclose(pipe);
    return run;
}

TEST(FirstStartScenario, FirstStartWritesTheDefaultsAndTheNextKeepsThem) {
    TempDir data;
    GameRun first = runGame(data.path());
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("first start: progress defaults written"), std::string::npos)
        << first.output;
    {
        engine::ProgressStore store;
        ASSERT_TRUE(store.open(data.path()));
        EXPECT_TRUE(store.getBoolForKey("isReady"));
        EXPECT_EQ(store.getIntegerForKey("coins", -1), 300);
        EXPECT_EQ(store.getStringForKey("weapons"), "00003");
        store.setIntegerForKey("coins", 777);  // what a round of play would leave behind
        ASSERT_TRUE(store.flush());
    }
    GameRun second = runGame(data.path());
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.output.find("first start"), std::string::npos);
    EXPECT_NE(second.output.find("saved progress loaded (777 coins)"), std::string::npos)
        << second.output;
    engine::ProgressStore store;
    ASSERT_TRUE(store.open(data.path()));
    EXPECT_EQ(store.getIntegerForKey("coins"), 777);
}

}  // namespace
