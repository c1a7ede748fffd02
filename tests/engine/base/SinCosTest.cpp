/*
 * Compares sinCosDegrees with the standard library's double-precision results over about eleven
 * turns, then demands exact values at quarter turns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/SinCos.h"

using engine::SinCos;
using engine::sinCosDegrees;

TEST(SinCosTest, MatchesTheLibraryAcrossTurnsBothWays) {
    double worst = 0;
    for (float degrees = -2000; degrees <= 2000; degrees += 0.37f) {
        const SinCos got = sinCosDegrees(degrees);
        const double radians = static_cast<double>(degrees) * M_PI / 180;
        worst = std::fmax(worst, std::fabs(got.sin - std::sin(radians)));
        worst = std::fmax(worst, std::fabs(got.cos - std::cos(radians)));
    }
    EXPECT_LT(worst, 1e-6);
}

// Plain conversion to radians can't meet this: pi is rounded, so the sine of 180 degrees would
// come out tiny but not 0.
TEST(SinCosTest, QuarterTurnsAreExact) {
    const struct {
        float degrees, sin, cos;
    } cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {-90, -1, 0}, {720, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const SinCos got = sinCosDegrees(c.degrees);
        EXPECT_EQ(got.sin, c.sin);
        EXPECT_EQ(got.cos, c.cos);
    }
}
