/*
 * Checks the arithmetic that turns touches on the play screen into an aim angle, a throwing power
 * and a fling of the view. The functions are called on AimInput directly with plain numbers, so no
 * scene is needed. Each test runs a table whose rows cover the ordinary range and the limits where
 * results are clamped.
 */
#include <gtest/gtest.h>

#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Play/AimInput.h"

namespace {

constexpr float kPhone = 0.4688f;

// The angle falls evenly by 67 degrees over the lower 80 % of the height and then stays put. At
// 0.4 of the height, half the range is used: 33.5 - 22 = 11.5.
TEST(AimInput, TheTouchHeightGivesTheAngle) {
    struct Case {
        float y, height, angle;
    } cases[] = {
        {0, 768, 45},                       // the bottom aims 45 up
        {0.8f * 768, 768, -22},             // 80 % of the height aims 22 down
        {768, 768, -22},                    // and so does anything above it
        {0.4f * 768, 768, 67 * 0.5f - 22},  // halfway up the range
        {0.8f * 320, 320, -22},             // the phone's window
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AimInput::aimAngle(c.y, c.height), c.angle, 1e-4) << c.y << " of " << c.height;
}

TEST(AimInput, ThePullLeftOfThePivotGivesThePower) {
    const float tabletPivot = PlayLayout::aimingPivot(1).x;
    const float phonePivot = PlayLayout::aimingPivot(kPhone).x;
    struct Case {
        const char* name;
        float pull;
        bool tablet;
        float pivot, power, tolerance;
    } cases[] = {
        {"tablet full pull", 100, true, tabletPivot, 1, 1e-6f},
        {"tablet half pull", 50, true, tabletPivot, 0.5f, 1e-6f},
        {"tablet beyond full", 300, true, tabletPivot, 1, 0},
        {"right of the pivot", -40, true, tabletPivot, 0, 0},
        {"phone full at 65.3", 65.3f, false, phonePivot, 1, 1e-3f},
        {"phone half pull", 50, false, phonePivot, 0.7656f, 1e-3f},
        {"phone beyond full", 100, false, phonePivot, 1, 0},
    };
    // The pull is taken off the pivot to get the touch's x, so a negative pull lands right of it
    // and must give zero power.
    for (const Case& c : cases)
        EXPECT_NEAR(AimInput::aimPower(c.pivot - c.pull, c.pivot, c.tablet, c.tablet ? 1 : kPhone),
                    c.power, c.tolerance)
            << c.name;
}

TEST(AimInput, AFlingGlidesWhenQuickAndSnapsOverWhenSlow) {
    // The layer is 2048 wide in a 1024 window, so -1024 is its x when scrolled fully to the ex.
    const float exEnd = 1024 - 2048;
    struct Case {
        const char* name;
        float moved;
        double seconds;
        float touchX;
        bool moves, towardsThrower;
        float targetX, duration;
    } cases[] = {
        {"still layer", 0, 0.5, 500, false, false, 0, 0},
        {"no time", 20, 0, 500, false, false, 0, 0},
        {"quick towards the thrower", 500, 1, 500, true, true, 0, 1},
        {"slow towards the thrower", 100, 1, 500, true, false, exEnd, 1},
        {"quick towards the ex", -1000, 1, 500, true, false, exEnd, 1.524f},
        {"slow towards the ex", -100, 1, 500, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        const AimInput::Fling f = AimInput::fling(c.moved, c.seconds, c.touchX, exEnd);
        EXPECT_EQ(f.moves, c.moves) << c.name;
        // A fling that does not move has no meaningful target or duration; the zeros in those rows
        // are only fillers.
        if (!c.moves) continue;
        EXPECT_EQ(f.towardsThrower, c.towardsThrower) << c.name;
        EXPECT_FLOAT_EQ(f.targetX, c.targetX) << c.name;
        EXPECT_NEAR(f.duration, c.duration, 1e-3) << c.name;
    }
}

}  // namespace
