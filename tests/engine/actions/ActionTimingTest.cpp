// Every action's end state and timing: whatever the frame times (fine, one huge frame, a zero
// frame first, zero duration), the last step lands exactly on the end value.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionFixture.h"
#include "tests/helpers/LogCapture.h"

using namespace engine;

namespace {

// One action under test: setUp puts the node in its starting state and must run before the action
// starts, make builds the action, and expectEnd checks the node after the last step.
struct TimingCase {
    std::string name;
    std::function<void(Node&)> setUp;
    // A factory rather than a finished action, because the same case is run with durations of 1
    // and 0 and needs a fresh action for each run.
    std::function<RefPtr<FiniteTimeAction>(float duration)> make;
    std::function<void(Node&)> expectEnd;
    // Set for actions that ignore the duration and finish in one step under each schedule.
    bool instant = false;
};

void noSetUp(Node&) {}

std::vector<TimingCase> timingCases() {
    // Values such as 0.1 and 30.3 have no exact float form, so start + (end - start) may miss the
    // end by a rounding error. The exact comparisons below would show that.
    const Vec2 start{0.1f, 0.2f};
    auto at = [start](Node& n) { n.setPosition(start); };
    auto moveTo = [](float d) { return MoveTo::create(d, {30.3f, -7.7f}); };
    auto endsAtMoveTo = [](Node& n) { EXPECT_EQ(n.getPosition(), (Vec2{30.3f, -7.7f})); };
    return {
        {"MoveTo", at, [moveTo](float d) -> RefPtr<FiniteTimeAction> { return moveTo(d); },
         endsAtMoveTo},
        {"MoveBy", at,
         [](float d) -> RefPtr<FiniteTimeAction> {
             return MoveBy::create(d, {10, -4});
         },
         [start](Node& n) {
             // The expected end is worked out with the same float addition, start plus offset, so
             // an exact comparison is fair.
             EXPECT_EQ(n.getPosition(), (start + Vec2{10, -4}));
         }},
        {"RotateTo", [](Node& n) { n.setRotation(350); },
         [](float d) -> RefPtr<FiniteTimeAction> { return RotateTo::create(d, 10); },
         [](Node& n) { EXPECT_EQ(n.getRotation(), 10); }},
        {"RotateBy", [](Node& n) { n.setRotation(30); },
         [](float d) -> RefPtr<FiniteTimeAction> { return RotateBy::create(d, -45.5f); },
         [](Node& n) { EXPECT_EQ(n.getRotation(), 30 - 45.5f); }},
        {"ScaleTo", noSetUp,
         [](float d) -> RefPtr<FiniteTimeAction> { return ScaleTo::create(d, 2.3f, 0.7f); },
         [](Node& n) {
             EXPECT_EQ(n.getScaleX(), 2.3f);
             EXPECT_EQ(n.getScaleY(), 0.7f);
         }},
        {"ScaleBy", [](Node& n) { n.setScale(0.5f); },
         [](float d) -> RefPtr<FiniteTimeAction> { return ScaleBy::create(d, 3); },
         [](Node& n) { EXPECT_EQ(n.getScaleX(), 1.5f); }},
        {"SkewTo", noSetUp,
         [](float d) -> RefPtr<FiniteTimeAction> { return SkewTo::create(d, 10.1f, -20.2f); },
         [](Node& n) {
             EXPECT_EQ(n.getSkewX(), 10.1f);
             EXPECT_EQ(n.getSkewY(), -20.2f);
         }},
        {"SkewBy", [](Node& n) { n.setSkewX(1), n.setSkewY(2); },
         [](float d) -> RefPtr<FiniteTimeAction> { return SkewBy::create(d, 5, -5); },
         [](Node& n) {
             EXPECT_EQ(n.getSkewX(), 6);
             EXPECT_EQ(n.getSkewY(), -3);
         }},
        {"FadeTo", [](Node& n) { n.setOpacity(200); },
         [](float d) -> RefPtr<FiniteTimeAction> { return FadeTo::create(d, 77); },
         [](Node& n) { EXPECT_EQ(n.getOpacity(), 77); }},
        {"FadeIn", [](Node& n) { n.setOpacity(0); },
         [](float d) -> RefPtr<FiniteTimeAction> { return FadeIn::create(d); },
         [](Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"FadeOut", noSetUp, [](float d) -> RefPtr<FiniteTimeAction> { return FadeOut::create(d); },
         [](Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"TintTo", noSetUp,
         [](float d) -> RefPtr<FiniteTimeAction> { return TintTo::create(d, 10, 20, 30); },
         [](Node& n) {
             EXPECT_EQ(n.getColor(), (Color3B{10, 20, 30}));
         }},
        {"TintByStopsAtTheChannelLimits",
         [](Node& n) {
             n.setColor({50, 250, 0});
         },
         [](float d) -> RefPtr<FiniteTimeAction> { return TintBy::create(d, -100, 50, 300); },
         [](Node& n) {
             // Each channel is limited to 0 to 255: 50 - 100 stops at 0, 250 + 50 at 255 and 0 +
             // 300 at 255.
             EXPECT_EQ(n.getColor(), (Color3B{0, 255, 255}));
         }},
        {"DelayTime", at, [](float d) -> RefPtr<FiniteTimeAction> { return DelayTime::create(d); },
         [start](Node& n) { EXPECT_EQ(n.getPosition(), start); }},
        {"Blink", noSetUp, [](float d) -> RefPtr<FiniteTimeAction> { return Blink::create(d, 3); },
         [](Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"BlinkOfAHiddenNode", [](Node& n) { n.setVisible(false); },
         [](float d) -> RefPtr<FiniteTimeAction> { return Blink::create(d, 3); },
         [](Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"Sequence", at,
         [](float d) -> RefPtr<FiniteTimeAction> {
             // Two halves add up to d, which keeps the step counts of the schedules valid for the
             // whole sequence.
             return Sequence::create(MoveBy::create(d / 2, {1, 1}), RotateBy::create(d / 2, 90));
         },
         [start](Node& n) {
             EXPECT_EQ(n.getPosition(), (start + Vec2{1, 1}));
             EXPECT_EQ(n.getRotation(), 90);
         }},
        {"Spawn", at,
         [](float d) -> RefPtr<FiniteTimeAction> {
             // The spawn lasts as long as its longer part, d. The fade ends at d / 2 and its
             // opacity must stay at 9 while the move goes on.
             return Spawn::create(MoveTo::create(d, {30.3f, -7.7f}), FadeTo::create(d / 2, 9));
         },
         [](Node& n) {
             EXPECT_EQ(n.getPosition(), (Vec2{30.3f, -7.7f}));
             EXPECT_EQ(n.getOpacity(), 9);
         }},
        {"Repeat", at,
         [](float d) -> RefPtr<FiniteTimeAction> {
             // Four passes of d / 4 last d in total and move x by 4. The check allows a few units
             // of float rounding, since the position is built up pass by pass.
             return Repeat::create(MoveBy::create(d / 4, {1, 0}).get(), 4);
         },
         [start](Node& n) { EXPECT_FLOAT_EQ(n.getPositionX(), start.x + 4); }},
        {"EaseIn", at,
         [moveTo](float d) -> RefPtr<FiniteTimeAction> {
             // The easing bends only the time in between; its curve has to end on 1 exactly for
             // the move to land on its exact target.
             return EaseIn::create(moveTo(d).get(), 2.5f);
         },
         endsAtMoveTo},
        {"EaseSineInOut", at,
         [moveTo](float d) -> RefPtr<FiniteTimeAction> {
             return EaseSineInOut::create(moveTo(d).get());
         },
         endsAtMoveTo},
        {"EaseBounceIn", at,
         [moveTo](float d) -> RefPtr<FiniteTimeAction> {
             return EaseBounceIn::create(moveTo(d).get());
         },
         endsAtMoveTo},
        {"EaseBounceOut", at,
         [moveTo](float d) -> RefPtr<FiniteTimeAction> {
             return EaseBounceOut::create(moveTo(d).get());
         },
         endsAtMoveTo},
        {"EaseBounceInOut", at,
         [moveTo](float d) -> RefPtr<FiniteTimeAction> {
             return EaseBounceInOut::create(moveTo(d).get());
         },
         endsAtMoveTo},
        {"Show", [](Node& n) { n.setVisible(false); },
         [](float) -> RefPtr<FiniteTimeAction> { return Show::create(); },
         [](Node& n) { EXPECT_TRUE(n.isVisible()); }, true},
        {"Hide", noSetUp, [](float) -> RefPtr<FiniteTimeAction> { return Hide::create(); },
         [](Node& n) { EXPECT_FALSE(n.isVisible()); }, true},
        {"Place", noSetUp,
         [](float) -> RefPtr<FiniteTimeAction> {
             return Place::create({5, 6});
         },
         [](Node& n) {
             EXPECT_EQ(n.getPosition(), (Vec2{5, 6}));
         },
         true},
    };
}

// How a run is stepped: the frame times, and how many steps the action should take when its
// duration is 1 (instants always take one).
struct Schedule {
    // Used for the trace message only, so it may contain spaces.
    const char* name;
    float duration;
    std::vector<float> frames;  // the last one repeats until the action ends
    // Counts the step in which the action ends. With frames of 0, 0.5 and 0.5 s a 1 s action takes
    // 3, because the zero frame is a step that brings no progress.
    int expectedSteps;
};

// The last two schedules have a duration of 0, where a plain elapsed / duration would divide by
// zero; the action must still finish in one step, even when the frame is zero too.
const Schedule kSchedules[] = {
    {"eighths", 1, {0.125f}, 8},
    {"one huge frame", 1, {1000}, 1},
    {"a zero frame first", 1, {0, 0.5f}, 3},
    {"zero duration, zero frame", 0, {0}, 1},
    {"zero duration", 0, {0.25f}, 1},
};

class ActionTiming : public ActionFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, LandsExactlyOnItsEndWhateverTheFrames) {
    const TimingCase& c = GetParam();
    for (const Schedule& s : kSchedules) {
        SCOPED_TRACE(s.name);
        auto node = runningNode();
        c.setUp(*node);
        node->runAction(c.make(s.duration));
        int steps = 0;
        // The limit of 100 turns an action that never ends into a failed step count instead of a
        // hang.
        while (node->numberOfRunningActions() > 0 && steps < 100) {
            // The index stops at the last entry. With frames {0, 0.5}, steps 0, 1 and 2 use 0, 0.5
            // and 0.5.
            step(s.frames[std::min<size_t>(steps, s.frames.size() - 1)]);
            ++steps;
        }
        EXPECT_EQ(steps, c.instant ? 1 : s.expectedSteps);
        c.expectEnd(*node);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the names in timingCases() must keep to that.
std::string caseName(const ::testing::TestParamInfo<TimingCase>& param) {
    return param.param.name;
}

TEST_P(ActionTiming, ACloneEndsTheSameWay) {
    const TimingCase& c = GetParam();
    auto original = c.make(1);
    auto node = runningNode();
    c.setUp(*node);
    // The original is never started, so the clone has to carry the full set-up of the action by
    // itself, including wrapped actions and easing.
    node->runAction(original->clone());
    step(1000);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    c.expectEnd(*node);
}

// Both TEST_P bodies run for each entry of timingCases(), so a new entry there gets the schedule
// check and the clone check without further code.
INSTANTIATE_TEST_SUITE_P(EveryAction, ActionTiming, ::testing::ValuesIn(timingCases()), caseName);

// Unlike TimingCase this holds a finished action, which is enough because each case runs once, for
// 1 s, on its own node.
struct MidwayCase {
    const char* name;
    std::function<void(Node&)> setUp;
    RefPtr<FiniteTimeAction> action;
    std::function<void(Node&)> expectHalfway;
};

class ActionMidway : public ActionFixture {};

TEST_F(ActionMidway, HalfwayValuesFollowTheRules) {
    // RotateTo takes the shorter turn and does not wrap the angle on the way: 350 to 10 is +20, so
    // halfway is 360, and 10 to 350 is -20, so halfway is 0. Likewise -710 is the same direction
    // as 10, so going to 30 is +20 and halfway is -700. FadeIn is at 127.5 of 255 halfway, which
    // must round up to 128.
    const MidwayCase cases[] = {
        {"RotateTo goes up the short way", [](Node& n) { n.setRotation(350); },
         RotateTo::create(1, 10), [](Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 360); }},
        {"RotateTo goes down the short way", [](Node& n) { n.setRotation(10); },
         RotateTo::create(1, 350), [](Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 0); }},
        {"RotateTo across several turns", [](Node& n) { n.setRotation(-710); },
         RotateTo::create(1, 30), [](Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), -700); }},
        {"FadeIn starts from transparent", noSetUp, FadeIn::create(1),
         [](Node& n) { EXPECT_EQ(n.getOpacity(), 128); }},
        {"FadeTo starts from the current opacity", [](Node& n) { n.setOpacity(100); },
         FadeTo::create(1, 200), [](Node& n) { EXPECT_EQ(n.getOpacity(), 150); }},
        {"TintTo blends each channel",
         [](Node& n) {
             n.setColor({0, 100, 200});
         },
         TintTo::create(1, 100, 100, 0),
         [](Node& n) {
             // Red goes from 0 to 100, green stays at 100 and blue goes from 200 to 0, so the
             // channels move in different directions at once.
             EXPECT_EQ(n.getColor(), (Color3B{50, 100, 100}));
         }},
        {"ScaleBy multiplies", [](Node& n) { n.setScale(2); }, ScaleBy::create(1, 3),
         [](Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = runningNode();
        c.setUp(*node);
        node->runAction(c.action);
        // The actions in the table last 1 s, so this is their midpoint. ScaleBy goes from 2 to 2 *
        // 3 = 6 and stands at 4.
        step(0.5f);
        c.expectHalfway(*node);
    }
}

struct ReverseCase {
    const char* name;
    RefPtr<FiniteTimeAction> action;
};

// Runs an action and then its reverse on a fresh node and expects the starting state back. FadeOut
// and Hide fit in because a new node is opaque and visible, which is where their reverses end.
TEST_F(ActionMidway, ReverseUndoesWhatTheActionDid) {
    const ReverseCase cases[] = {
        {"MoveBy", MoveBy::create(1, {3, -4})},
        {"RotateBy", RotateBy::create(1, 75)},
        {"ScaleBy", ScaleBy::create(1, 4, 0.5f)},
        {"SkewBy", SkewBy::create(1, 10, 20)},
        {"TintBy", TintBy::create(1, -50, 20, 10)},
        {"Repeat", Repeat::create(MoveBy::create(0.25f, {1, 1}).get(), 3)},
        {"Spawn", Spawn::create(MoveBy::create(1, {2, 0}), RotateBy::create(0.5f, 30))},
        {"EaseIn", EaseIn::create(MoveBy::create(1, {2, 0}).get(), 3)},
        {"FadeOut then its reverse", FadeOut::create(1)},
        {"Hide then its reverse", Hide::create()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = runningNode();
        // Mid-grey leaves room for TintBy: -50, +20 and +10 give 50, 120 and 110. A channel that
        // hit 0 or 255 would lose part of its change and could not be brought back by the reverse.
        node->setColor({100, 100, 100});
        auto reversed = c.action->reverse();
        // Stops the whole test, including the remaining cases, since the sequence below needs a
        // real second action.
        ASSERT_TRUE(reversed);
        node->runAction(Sequence::create(c.action, reversed));
        // One step far longer than both parts, so the sequence must finish the action and then
        // start and finish its reverse within the same step.
        step(1000);
        // Adding and then subtracting floats may leave a tiny remainder, hence the tolerances;
        // colour, opacity and visibility are compared exactly.
        EXPECT_NEAR(node->getPositionX(), 0, 1e-5f);
        EXPECT_NEAR(node->getPositionY(), 0, 1e-5f);
        EXPECT_NEAR(node->getRotation(), 0, 1e-4f);
        EXPECT_FLOAT_EQ(node->getScaleX(), 1);
        EXPECT_FLOAT_EQ(node->getScaleY(), 1);
        EXPECT_NEAR(node->getSkewX(), 0, 1e-5f);
        EXPECT_EQ(node->getColor(), (Color3B{100, 100, 100}));
        EXPECT_EQ(node->getOpacity(), 255);
        EXPECT_TRUE(node->isVisible());
    }
}

// MoveTo and Place know only their target, not where the node came from, and undoing a scale by 0
// would mean dividing by 0. Each returns null and logs one line containing "reverse".
TEST_F(ActionMidway, ActionsWithoutAReverseSayWhy) {
    LogCapture logged;
    EXPECT_FALSE(MoveTo::create(1, {1, 1})->reverse());
    EXPECT_FALSE(Place::create({1, 1})->reverse());
    EXPECT_FALSE(ScaleBy::create(1, 0)->reverse());
    EXPECT_EQ(logged.countContaining("reverse"), 3u);
}

}  // namespace
