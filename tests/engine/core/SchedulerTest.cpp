// The scheduler: interval callbacks with repeat and delay, per-frame updates by priority,
// pause/resume per target, and (un)scheduling from inside callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scheduler.h"

using namespace engine;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    // Targets are opaque to the scheduler; any distinct addresses do.
    int a = 0, b = 0;
    // Each test gets its own scheduler, so no callbacks are left over from another.
    Scheduler scheduler;
    std::vector<std::string> calls;

    // Records its name on each call. The repeat count is the number of calls after the first, so 2
    // gives three calls. The name is kept as a pointer, which suits the string literals passed
    // here.
    void scheduleCounter(const void* target, const char* name, float interval, unsigned repeat,
                         float delay = 0) {
        scheduler.schedule(
            target, ScheduleKey::named(name), [this, name](float) { calls.push_back(name); },
            interval, repeat, delay, false);
    }
};

TEST_F(SchedulerTest, IntervalCallbacksHonourDelayAndRepeat) {
    struct {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;  // stepping by 0.125 s for 2 s
    } cases[] = {
        {"every quarter", 0.25f, kRepeatForever, 0, {2, 4, 6, 8, 10, 12, 14, 16}},
        {"three calls", 0.25f, 2, 0, {2, 4, 6}},
        {"after a delay", 0.25f, 2, 0.5f, {4, 6, 8}},
        {"once, delayed", 0, 0, 0.375f, {3}},
        {"every frame after a delay", 0, 3, 1.5f, {12, 13, 14, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler fresh;
        std::vector<int> frames;
        int frame = 0;
        // The callback reads the loop counter by reference and so notes the frame it was called
        // in.
        fresh.schedule(
            &a, ScheduleKey::named("t"), [&](float) { frames.push_back(frame); }, c.interval,
            c.repeat, c.delay, false);
        for (frame = 1; frame <= 16; ++frame) fresh.update(0.125f);
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(SchedulerTest, IntervalsKeepTheirPeriodAtAnyFrameRate) {
    // 0.25 s at 0.3 s frames: 13 calls in 3.3 s, several frames calling twice as time builds up.
    scheduleCounter(&a, "tick", 0.25f, kRepeatForever);
    for (int i = 0; i < 11; ++i) scheduler.update(0.3f);
    // Restarting the count at every call would give at most one call a frame, 11 in all; the
    // remainder has to carry over.
    EXPECT_EQ(calls.size(), 13u);
}

TEST_F(SchedulerTest, ALongFrameMakesEveryCallItCoveredUpToTheRepeatCount) {
    scheduleCounter(&a, "forever", 0.1f, kRepeatForever);
    scheduleCounter(&b, "four", 0.1f, 3);
    // Ten intervals fit into 1.05 s. The extra half interval keeps the result from hanging on the
    // rounding of 0.1. The second callback stops after its first call and three repeats.
    scheduler.update(1.05f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "forever"), 10);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "four"), 4);
}

TEST_F(SchedulerTest, IntervalCallbacksReceiveTheTimeSinceTheirLastCall) {
    std::vector<float> seen;
    scheduler.schedule(
        &a, ScheduleKey::named("t"), [&](float dt) { seen.push_back(dt); }, 0, kRepeatForever, 0,
        false);
    scheduler.update(0.25f);
    scheduler.update(0.5f);
    // With no interval, each call gets the length of its own frame.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenBySchedulingOrder) {
    auto record = [this](const char* name) {
        return [this, name](float) { calls.push_back(name); };
    };
    int c = 0, d = 0;
    // Lower numbers run first, whatever the order of scheduling. The two with priority 0 keep the
    // order in which they were added.
    scheduler.scheduleUpdate(&a, 5, false, record("a5"));
    scheduler.scheduleUpdate(&b, -1, false, record("b-1"));
    scheduler.scheduleUpdate(&c, 0, false, record("c0"));
    scheduler.scheduleUpdate(&d, 0, false, record("d0"));
    scheduler.update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b-1", "c0", "d0", "a5"}));
}

TEST_F(SchedulerTest, APausedTargetsTimeStandsStill) {
    scheduleCounter(&a, "tick", 0.25f, kRepeatForever);
    scheduler.update(0.125f);
    scheduler.pauseTarget(&a);
    EXPECT_TRUE(scheduler.isTargetPaused(&a));
    for (int i = 0; i < 10; ++i) scheduler.update(0.125f);
    EXPECT_TRUE(calls.empty());
    scheduler.resumeTarget(&a);
    // The 0.125 s gathered before the pause is kept and this frame completes the 0.25 s. The ten
    // paused frames count for nothing.
    scheduler.update(0.125f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleItselfAndOthers) {
    scheduler.schedule(
        &a, ScheduleKey::named("self"),
        [this](float) {
            calls.push_back("self");
            // The entry is removed while its own callback is running, so the scheduler must cope
            // with its list changing under it. The other entry is due in this same frame and must
            // still be skipped.
            scheduler.unschedule(&a, ScheduleKey::named("self"));
            scheduler.unschedule(&b, ScheduleKey::named("later"));
        },
        0, kRepeatForever, 0, false);
    scheduleCounter(&b, "later", 0, kRepeatForever);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"self"});
    EXPECT_FALSE(scheduler.isScheduled(&a, ScheduleKey::named("self")));
}

TEST_F(SchedulerTest, WorkScheduledFromACallbackStartsNextFrame) {
    scheduler.scheduleUpdate(&a, 0, false, [this](float) {
        calls.push_back("update");
        // The callback runs again in the second frame; the check keeps it from scheduling the
        // timer twice.
        if (!scheduler.isScheduled(&b, ScheduleKey::named("new")))
            scheduleCounter(&b, "new", 0, kRepeatForever);
        // Although -10 comes before the running update's 0, the new update waits for the next
        // frame. Scheduling it again in that frame must not add another call there.
        scheduler.scheduleUpdate(&b, -10, false, [this](float) { calls.push_back("b update"); });
    });
    scheduler.update(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"update"});
    calls.clear();
    scheduler.update(0.1f);
    // In the second frame the updates go by priority, and the interval callback follows them.
    EXPECT_EQ(calls, (std::vector<std::string>{"b update", "update", "new"}));
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleEverything) {
    // The timer is due later in this same frame, after the updates, and must not run once
    // everything is cleared.
    scheduler.scheduleUpdate(&a, 0, false, [this](float) { scheduler.unscheduleAll(); });
    scheduleCounter(&b, "timer", 0, kRepeatForever);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SchedulerTest, ReschedulingAKeyOnlyChangesItsInterval) {
    scheduleCounter(&a, "tick", 1, kRepeatForever);
    scheduleCounter(&a, "tick", 0.25f, kRepeatForever);
    // If the first interval of 1 s were still in force, no call would be due yet.
    scheduler.update(0.25f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SchedulerTest, TimeScaleSpeedsUpEveryCallback) {
    scheduleCounter(&a, "tick", 0.5f, kRepeatForever);
    scheduler.setTimeScale(2);
    // At double speed 0.25 s counts as 0.5 s, exactly one interval.
    scheduler.update(0.25f);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
