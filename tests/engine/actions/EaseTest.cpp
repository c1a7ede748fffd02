// Ease curves at known points, eased actions part-way, and blink visibility over time.
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "tests/engine/actions/ActionFixture.h"

using namespace engine;

namespace {

// A row holds a plain function pointer, so a curve fits only if it takes one float and returns
// one.
struct CurvePoint {
    const char* name;
    float (*curve)(float);
    float t;
    float expected;
};

// powerIn also needs an exponent, so this wrapper fixes it at 2 to fit the one-float signature the
// tables use: 0.5 gives 0.5 * 0.5 = 0.25.
float easeInSquare(float t) {
    return easing::powerIn(t, 2);
}
float easeInCube(float t) {
    return easing::powerIn(t, 3);
}

TEST(Easing, CurvesPassThroughKnownPoints) {
    // The bounce rows depend on each other. Bounce out at 0.5 is 0.765625, so bounce in is 1 -
    // 0.765625 = 0.234375. In-out squeezes each of them into half the range: 0.234375 / 2 =
    // 0.1171875 at 0.25, and 0.5 + 0.765625 / 2 = 0.8828125 at 0.75.
    const CurvePoint points[] = {
        {"square in", easeInSquare, 0.5f, 0.25f},
        {"cube in", easeInCube, 0.5f, 0.125f},
        {"sine in-out middle", easing::sineInOut, 0.5f, 0.5f},
        {"sine in-out quarter", easing::sineInOut, 0.25f, 0.14644661f},
        {"bounce out first landing", easing::bounceOut, 1 / 2.75f, 1},
        {"bounce out second landing", easing::bounceOut, 2 / 2.75f, 1},
        {"bounce out first bounce", easing::bounceOut, 0.5f, 0.765625f},
        {"bounce in mirrors out", easing::bounceIn, 0.5f, 0.234375f},
        {"bounce in-out first half", easing::bounceInOut, 0.25f, 0.1171875f},
        {"bounce in-out middle", easing::bounceInOut, 0.5f, 0.5f},
        {"bounce in-out second half", easing::bounceInOut, 0.75f, 0.8828125f},
    };
    for (const auto& p : points) EXPECT_NEAR(p.curve(p.t), p.expected, 1e-5f) << p.name;
}

TEST(Easing, EveryCurveIsExactlyZeroAtTheStartAndOneAtTheEnd) {
    float (*curves[])(float) = {easeInSquare,     easeInCube,        easing::sineInOut,
                                easing::bounceIn, easing::bounceOut, easing::bounceInOut};
    for (auto curve : curves) {
        // Both ends are compared exactly, not within a tolerance, so an action ends precisely on
        // its target. Times outside 0 to 1 must give the value of the nearer end.
        EXPECT_EQ(curve(0), 0);
        EXPECT_EQ(curve(1), 1);
        EXPECT_EQ(curve(-0.5f), 0);
        EXPECT_EQ(curve(1.5f), 1);
    }
}

class EaseActionTest : public ActionFixture {};

TEST_F(EaseActionTest, EasedMoveFollowsItsCurve) {
    auto node = runningNode();
    node->runAction(EaseIn::create(MoveTo::create(1, {100, 0}).get(), 2));
    // Half the time squared is 0.25, and 0.25 of 100 is 25.
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);

    auto bounced = runningNode();
    bounced->runAction(EaseBounceOut::create(MoveBy::create(2, {0, 100}).get()));
    // One second of two is t = 0.5, where bounce out gives 0.765625 of the 100 units.
    step(1);
    EXPECT_FLOAT_EQ(bounced->getPositionY(), 76.5625f);
}

TEST_F(EaseActionTest, ReversedEasesSwapInAndOut) {
    auto in = EaseBounceIn::create(MoveBy::create(1, {1, 0}).get());
    EXPECT_NE(dynamic_cast<EaseBounceOut*>(in->reverse().get()), nullptr);
    auto out = EaseBounceOut::create(MoveBy::create(1, {1, 0}).get());
    EXPECT_NE(dynamic_cast<EaseBounceIn*>(out->reverse().get()), nullptr);
}

TEST_F(EaseActionTest, EaseOfASequenceStillRunsItsLastMemberThroughTheBounce) {
    auto node = runningNode();
    node->runAction(EaseBounceOut::create(
        Sequence::create(MoveTo::create(0.5f, {10, 0}), MoveTo::create(0.5f, {10, 20})).get()));
    // The eased time reaches 1 after about 0.364 s, so the second move already stands at its end,
    // y = 20. The sequence must not count as finished there: at 0.5 s the curve is back at
    // 0.765625, which puts the second move at 0.53125 of its way.
    step(1 / 2.75f);  // the curve touches 1 here and comes back
    EXPECT_FLOAT_EQ(node->getPositionY(), 20);
    step(0.5f - 1 / 2.75f);
    EXPECT_LT(node->getPositionY(), 20);
    step(1);
    EXPECT_EQ(node->getPosition(), (Vec2{10, 20}));
}

TEST_F(EaseActionTest, BlinkHidesTheFirstHalfOfEachBlinkAndShowsTheSecond) {
    auto node = runningNode();
    node->runAction(Blink::create(1, 2));
    // Each blink lasts 0.5 s. At exactly 0.25 s the node is still hidden, and at 0.5 s the next
    // blink has begun, so it is hidden again. At 1 s the action ends and leaves the node visible.
    // Steps of 0.125 add up without rounding, so these edges are hit exactly.
    const bool visibleAfterEachEighth[] = {false, false, true, false, false, false, true, true};
    for (bool expected : visibleAfterEachEighth) {
        step(0.125f);
        EXPECT_EQ(node->isVisible(), expected);
    }
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(EaseActionTest, BlinkStoppedWhileHiddenGivesTheNodeBackItsVisibility) {
    auto node = runningNode();
    node->runAction(Blink::create(1, 2));
    step(0.125f);
    // Without this check the last expectation would also pass for a blink that never hid the node.
    ASSERT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
