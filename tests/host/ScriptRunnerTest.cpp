/*
 * Runs parsed scripts through ScriptRunner, and then through FrameDriver, and checks at which
 * frame each effect happens. The runner reports touches and screenshots through callbacks and
 * makes host calls on a recording object; the fixture merges all three into one text log tagged
 * with the current boundary. The driver tests reuse that fixture but count frames and draws
 * instead, to show what ends a run: the script's end, a frame limit or a quit. Both parts rely on
 * the fixed step, which turns the seconds in a script into whole frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "host/FrameDriver.h"
#include "host/RecordingGameEntries.h"
#include "host/ScriptParser.h"
#include "host/ScriptRunner.h"

using engine::TouchPhase;
using host::FrameDriver;
using host::ScriptRunner;

namespace {

// At this step 0.05 s is three frames, and 0.02 s, which is 1.2 frames, counts as one.
constexpr double kStep = 1.0 / 60;

// Everything the runner does, as text lines tagged with the frame boundary they happened at.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Director::getInstance()->reset(); }

    // The callbacks capture the fixture and the host calls land in its entries, so the runner must
    // not outlive the test.
    std::unique_ptr<ScriptRunner> runner(const std::string& text) {
        auto parsed = host::ScriptParser::parse(text, "t");
        EXPECT_TRUE(parsed.script) << parsed.error;
        return std::make_unique<ScriptRunner>(
            std::move(*parsed.script), kStep,
            [this](TouchPhase phase, const std::vector<engine::TouchInput>& touches) {
                // Each touch gets its own line, so the log keeps the order of touches but not
                // which of them were sent together.
                for (const auto& t : touches)
                    log.push_back(std::to_string(boundary) + " " + engine::touchPhaseName(phase) +
                                  " " + std::to_string(t.id) + " " + format(t.location));
            },
            [this](const std::string& name) {
                log.push_back(std::to_string(boundary) + " screenshot " + name);
            },
            entries);
    }

    // Advances until the runner is no longer running; returns its final status.
    ScriptRunner::Status runAll(ScriptRunner& r, int maxBoundaries = 1000) {
        for (boundary = 0; boundary < maxBoundaries; ++boundary) {
            // Recorded host calls carry no boundary, so the ones added during this advance are
            // found by the growth of the list and tagged afterwards. They therefore follow the
            // touches and screenshots of the same boundary, whatever their order in the script.
            const size_t before = entries.calls.size();
            auto status = r.advance();
            for (size_t i = before; i < entries.calls.size(); ++i)
                log.push_back(std::to_string(boundary) + " " + entries.calls[i]);
            if (status != ScriptRunner::Status::Running) return status;
        }
        // A script that never ends comes back as Running, which fails the caller's check instead
        // of hanging the test.
        return ScriptRunner::Status::Running;
    }

    static std::string format(engine::Vec2 p) {
        char text[64];
        std::snprintf(text, sizeof text, "%g,%g", p.x, p.y);
        return text;
    }

    // A member rather than a local of runAll, because the callbacks read it while advance() is
    // running.
    int boundary = 0;
    std::vector<std::string> log;
    RecordingGameEntries entries;
};

// What a script sends, and at which frame boundary.
TEST_F(ScriptRunnerTest, CommandsHappenAtTheirFrameBoundaries) {
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> expected;
    };
    // In the first case the tap lifts at boundary 1 and the wait adds three, so the drag starts at
    // 4. Its 0.05 s give three moves, each a third of the way (10,20 then 20,40 then 30,60),
    // ending at 7. The remaining commands take no time, so they share boundary 7 with the lift.
    const Case cases[] = {
        {"every command",
         "tap 10 20\n"
         "wait 0.05\n"  // three frames
         "drag 0 0 30 60 0.05\n"
         "screenshot dragged\n"
         "host addCoins 5 1\n"
         "host setVolume 1\n"
         "host showPrestitial\n"
         "key escape\n",
         {
             "0 began 0 10,20",
             "1 ended 0 10,20",  // a tap lifts one frame later
             "4 began 0 0,0",
             "5 moved 0 10,20",
             "6 moved 0 20,40",
             "7 moved 0 30,60",
             "7 ended 0 30,60",
             "7 screenshot dragged",
             "7 addCoins 5 1",
             "7 setVolume 1",
             "7 showPrestitial",
             "7 key 1",
         }},
        {"touches with ids go out as written",
         "down 1 5 5\ndown 2 6 6\nmove 2 7 7\nwait 0.02\nup 1 8 8\nup 2 9 9\n",
         {"0 began 1 5,5", "0 began 2 6,6", "0 moved 2 7,7", "1 ended 1 8,8", "1 ended 2 9,9"}},
        {"a zero wait takes no frame and a zero drag one",
         "wait 0\ndrag 1 1 2 2 0\ntap 3 3\n",
         {"0 began 0 1,1", "1 moved 0 2,2", "1 ended 0 2,2", "1 began 0 3,3", "2 ended 0 3,3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        entries.calls.clear();
        auto r = runner(c.script);
        EXPECT_EQ(runAll(*r), ScriptRunner::Status::Finished);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(ScriptRunnerTest, QuitStopsBeforeTheRest) {
    auto r = runner("tap 1 1\nquit\nhost addCoins 1 0\n");
    EXPECT_EQ(runAll(*r), ScriptRunner::Status::Quit);
    EXPECT_TRUE(entries.calls.empty());
    // Quit is final: advancing again neither resumes the script nor reaches the host call after
    // it.
    EXPECT_EQ(r->advance(), ScriptRunner::Status::Quit);
}

TEST_F(ScriptRunnerTest, LongWaitCountsWholeFrames) {
    // Sixty steps make up the second, so the call belongs to boundary 60; a count that drifted by
    // one frame would show 59 or 61.
    auto r = runner("wait 1\nhost showPrestitial\n");
    runAll(*r);
    EXPECT_EQ(log, std::vector<std::string>{"60 showPrestitial"});
}

// The frame driver decides how long the run lasts.
class FrameDriverTest : public ScriptRunnerTest {
protected:
    // Counts frames until the driver says stop. The guard gives up past 10000, so a driver that
    // never stops returns a wrong count rather than looping forever.
    uint64_t framesUntilOver(FrameDriver& driver) {
        while (driver.frame(float(kStep)))
            if (driver.framesRun() > 10000) break;
        return driver.framesRun();
    }
    int drawn = 0;
};

TEST_F(FrameDriverTest, FrameLimitRunsExactlyThatMany) {
    FrameDriver driver(10, nullptr, [this] { ++drawn; });
    // Only the difference is checked, so it doesn't matter where the shared director's count
    // stands.
    const uint64_t before = engine::Director::getInstance()->getTotalFrames();
    EXPECT_EQ(framesUntilOver(driver), 10u);
    EXPECT_EQ(drawn, 10);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames() - before, 10u);
    // Asking again after the limit is refused and draws nothing more.
    EXPECT_FALSE(driver.frame(float(kStep)));
    EXPECT_EQ(drawn, 10);
}

TEST_F(FrameDriverTest, ScriptEndsTheRunWithTheFrameAfterItsLastCommand) {
    // Tap: began at frame 1, ended at frame 2 with the screenshot, which is drawn then.
    auto r = runner("tap 1 1\nscreenshot end\n");
    FrameDriver driver(std::nullopt, r.get(), [this] { ++drawn; });
    EXPECT_EQ(framesUntilOver(driver), 2u);
    EXPECT_EQ(drawn, 2);
}

TEST_F(FrameDriverTest, FrameLimitOutlastsOrCutsTheScript) {
    auto shortScript = runner("tap 1 1\n");
    // A given limit decides in both directions: the tap is over after two frames but the run goes
    // on to 20, while the 600 frames of the long wait are cut at 5.
    FrameDriver longer(20, shortScript.get(), nullptr);
    EXPECT_EQ(framesUntilOver(longer), 20u);

    auto longScript = runner("wait 10\n");
    FrameDriver shorter(5, longScript.get(), nullptr);
    EXPECT_EQ(framesUntilOver(shorter), 5u);
}

TEST_F(FrameDriverTest, QuitEndsTheRunWhateverTheLimit) {
    // The wait fills three frames and the quit is met in the fourth, which still counts as run.
    auto r = runner("wait 0.05\nquit\n");
    FrameDriver driver(100, r.get(), nullptr);
    EXPECT_EQ(framesUntilOver(driver), 4u);
}

// A player (the autoplay) has its turn every frame after the script's and before the step, and
// however it answers it never ends the run: the script and the limit do.
TEST_F(FrameDriverTest, APlayerTakesItsTurnAfterTheScriptAndNeverEndsTheRun) {
    struct Player : host::FrameInput {
        explicit Player(const std::vector<std::string>& l) : log(l) {}
        Status advance() override {
            // The number of host calls made so far shows whose turn came first: already 1 in the
            // first frame, so the script had moved before the player. Finished is returned from
            // the start, yet a second frame follows.
            seen.push_back(log.size());
            return Status::Finished;
        }
        // A reference, so that it sees the calls as they are added.
        const std::vector<std::string>& log;
        std::vector<size_t> seen;
    } player(entries.calls);
    auto r = runner("host showPrestitial\nwait 0.02\nhost showPrestitial\n");
    FrameDriver driver(std::nullopt, r.get(), nullptr, &player);
    EXPECT_EQ(framesUntilOver(driver), 2u);
    EXPECT_EQ(player.seen, (std::vector<size_t>{1, 2}));
}

}  // namespace
