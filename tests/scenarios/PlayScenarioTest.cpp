// Runs the real game binary headless, straight on the play screen, throwing by touch, and reads
// what happened from its trace and its saved progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/ProgressStore.h"
#include "helpers/GameProgram.h"
#include "helpers/TempDir.h"

namespace {

// Aiming starts on the thrower; this pull sends the arrow flat into the near ex's chest, and
// the steep one over her head.
constexpr const char* kThrowAtEx =
    "down 0 200 380\n"
    "move 0 130 400\n"
    "wait 0.2\n"
    "up 0 130 400\n";
constexpr const char* kThrowOverEx =
    "down 0 200 380\n"
    "move 0 100 200\n"
    "wait 0.2\n"
    "up 0 100 200\n";

struct PlayRun {
    int status = -1;
    std::string output;
    std::vector<std::string> trace;

    // The trace lines with "event":NAME, in order.
    std::vector<std::string> named(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& line : trace)
            if (line.find("\"event\":\"" + name + "\"") != std::string::npos) found.push_back(line);
        return found;
    }
};

class PlayScenario : public ::testing::Test {
protected:
    // Each run name gets a data folder of its own, so two runs start from the same progress.
    PlayRun play(const std::string& script, const std::string& name = "run",
                 const std::string& options = "") {
        const std::string data = dir.path() + "/" + name;
        std::filesystem::create_directories(data);
        const std::string scriptPath = data + "/play.txt";
        std::ofstream(scriptPath) << "wait 0.5\n" << script << "quit\n";
        const std::string tracePath = data + "/trace.jsonl";
        ProgramRun ran = runGame("--headless --start play --ex girl1 --seed 7 --data-dir '" + data +
                                 "' --script '" + scriptPath + "' --trace '" + tracePath +
                                 "' --screenshot-dir '" + data + "' " + options);
        PlayRun run;
        run.status = ran.status;
        run.output = std::move(ran.output);
        std::ifstream in(tracePath);
        for (std::string line; std::getline(in, line);) run.trace.push_back(line);
        return run;
    }

    TempDir dir;
};

TEST_F(PlayScenario, AnArrowThrownAtTheNearExHitsHerAndPays) {
    PlayRun run = play(std::string(kThrowAtEx) + "wait 1\n");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_FALSE(run.trace.empty());
    // The first screen is the play screen (its music starts as it is built, just before).
    auto screen = std::find_if(run.trace.begin(), run.trace.end(), [](const std::string& line) {
        return line.find("\"kind\":\"screen\"") != std::string::npos;
    });
    ASSERT_NE(screen, run.trace.end());
    EXPECT_NE(screen->find("\"kind\":\"screen\",\"event\":\"GameScene\""), std::string::npos)
        << *screen;
    const auto hits = run.named("kEventExHit");
    ASSERT_EQ(hits.size(), 1u) << run.output;
    // The ex has named the part before the hit is sent; the points come with the next event.
    EXPECT_NE(hits[0].find("\"part\":\"kHitHeart\""), std::string::npos) << hits[0];
    // The hit pays 1 and 1; the heart-shot message then adds its 5 and 5.
    const auto points = run.named("kEventPointsChanged");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NE(points[0].find("\"score\":1,\"coins\":301,\"streak\":1"), std::string::npos)
        << points[0];
    EXPECT_NE(points[1].find("\"score\":6,\"coins\":306,\"streak\":1"), std::string::npos)
        << points[1];
    EXPECT_EQ(run.named("ExDeath").size(), 1u);

    engine::ProgressStore store;
    ASSERT_TRUE(store.open(dir.path() + "/run"));
    EXPECT_EQ(store.getIntegerForKey("coins", -1), 306);
    EXPECT_EQ(store.getIntegerForKey("ach00_hit1", -1), 1);
}

TEST_F(PlayScenario, ThreeHitsInARowAndTheExRunsOff) {
    std::string script;
    for (int i = 0; i < 3; ++i) script += std::string(kThrowAtEx) + "wait 7\n";
    PlayRun run = play(script + "wait 2\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.named("kEventExHit").size(), 3u);
    EXPECT_EQ(run.named("kEventExBlinkReviveDone").size(), 2u);
    const auto ran = run.named("kEventExTeleportDone");
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_NE(ran[0].find("\"distance\":\"kExPositionMiddle\""), std::string::npos) << ran[0];
    EXPECT_NE(ran[0].find("\"streak\":0"), std::string::npos) << ran[0];
}

TEST_F(PlayScenario, AThrowOverTheExEndsTheRun) {
    PlayRun run = play(std::string(kThrowOverEx) + "wait 6\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.named("kEventExHit").empty());
    const auto out = run.named("kEventOutOfBounds");
    ASSERT_EQ(out.size(), 1u);
    const auto ended = run.named("GamePostRound");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NE(ended[0].find("\"machine\":\"GameScene\""), std::string::npos);
    // The post-round state comes from the out-of-bounds event and is the trace's last game state.
    auto at = [&](const std::string& line) {
        return std::find(run.trace.begin(), run.trace.end(), line) - run.trace.begin();
    };
    EXPECT_LT(at(out[0]), at(ended[0]));
    EXPECT_EQ(run.named("GameResume").size(), 1u);
}

// On the long phone a poster of the coffee shop lies under the pause panel's main-menu and
// restart buttons: the buttons take the taps, and no link opens.
TEST_F(PlayScenario, OnTheLongPhoneThePausePanelsButtonsOverAPosterLeaveAndRestart) {
    struct Case {
        const char* name;
        const char* tap;
        const char* expected;
    } cases[] = {
        {"mainmenu", "tap 542.5 206\n", "\"kind\":\"screen\",\"event\":\"TitleScene\""},
        {"restart", "tap 542.5 161\n", "\"event\":\"kEventResetGame\""},
    };
    for (const Case& c : cases) {
        PlayRun run = play(std::string("key p\nwait 0.5\n") + c.tap + "wait 0.5\n", c.name,
                           "--no-draw --size 1136x640");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("link"), std::string::npos) << c.name << run.output;
        EXPECT_TRUE(std::any_of(run.trace.begin(), run.trace.end(), [&](const std::string& line) {
            return line.find(c.expected) != std::string::npos;
        })) << c.name;
    }
}

TEST_F(PlayScenario, TheSameSeedAndScriptWriteTheSameTrace) {
    const std::string script = std::string(kThrowAtEx) + "wait 2\n";
    PlayRun first = play(script, "first");
    PlayRun second = play(script, "second");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_FALSE(first.trace.empty());
    EXPECT_EQ(first.trace, second.trace);
}

TEST_F(PlayScenario, SkippingTheDrawingChangesNothingButTheDrawing) {
    // A hit, its death animation and revive, then a miss and the retry overlay: labels,
    // particles and z-ordered children all come and go, and none of it may depend on drawing.
    const std::string script =
        std::string(kThrowAtEx) + "wait 7\n" + kThrowOverEx + "wait 6\nscreenshot retry\n";
    PlayRun drawn = play(script, "drawn");
    PlayRun skipped = play(script, "skipped", "--no-draw");
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    ASSERT_EQ(skipped.status, 0) << skipped.output;
    EXPECT_EQ(drawn.named("kEventExHit").size(), 1u);
    EXPECT_EQ(drawn.named("kEventOutOfBounds").size(), 1u);
    EXPECT_EQ(drawn.trace, skipped.trace);
    // The frame a screenshot asks for is still drawn, and drawn the same.
    std::ifstream a(dir.path() + "/drawn/retry.png", std::ios::binary);
    std::ifstream b(dir.path() + "/skipped/retry.png", std::ios::binary);
    ASSERT_TRUE(a && b);
    const std::string pa{std::istreambuf_iterator<char>(a), {}};
    const std::string pb{std::istreambuf_iterator<char>(b), {}};
    EXPECT_FALSE(pa.empty());
    EXPECT_EQ(pa, pb);
}

}  // namespace
