/*
 * Checks how host::Letterbox fits a frame into a window and maps window points back to frame
 * pixels. The tests go from the fit itself to the strict mapping, which gives nothing for a point
 * on a bar, then the clamped mapping, which gives the nearest edge, and last windows without an
 * area.
 */
#include <gtest/gtest.h>

#include "host/Letterbox.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;
using host::Letterbox;

namespace {

TEST(Letterbox, FitsTheFrameUniformlyAndCentresIt) {
    struct Case {
        Size frame, window;
        float scale;
        Rect shown;
    };
    // The smaller of the two side ratios decides the scale. For 960x640 in 480x480 these are 0.5
    // and 0.75, so the frame shows as 480x320 and the 160 spare pixels split into two bars of 80.
    const Case cases[] = {
        {{1024, 768}, {1024, 768}, 1, {0, 0, 1024, 768}},
        {{1024, 768}, {2048, 1536}, 2, {0, 0, 2048, 1536}},
        // Wider window: bars left and right.
        {{1024, 768}, {1600, 768}, 1, {288, 0, 1024, 768}},
        // Taller window: bars above and below.
        {{1024, 768}, {512, 768}, 0.5f, {0, 192, 512, 384}},
        {{1136, 640}, {1136, 1000}, 1, {0, 180, 1136, 640}},
        {{960, 640}, {480, 480}, 0.5f, {0, 80, 480, 320}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.width << "x" << c.window.height);
        Letterbox box(c.frame, c.window);
        EXPECT_FLOAT_EQ(box.scale(), c.scale);
        EXPECT_EQ(box.frameRect(), c.shown);
    }
}

TEST(Letterbox, MapsWindowPointsBackToFramePixels) {
    Letterbox box({1024, 768}, {1600, 768});  // 288-pixel bars at the sides
    struct Case {
        Vec2 window;
        // Empty means that the point lies on a bar.
        std::optional<Vec2> frame;
    };
    const Case cases[] = {
        {{288, 0}, Vec2(0, 0)},         {{800, 384}, Vec2(512, 384)},
        {{1312, 768}, Vec2(1024, 768)},  // the far edge still belongs to the frame
        {{287, 100}, std::nullopt},      // left bar
        {{1313, 100}, std::nullopt},     // right bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.x << "," << c.window.y);
        EXPECT_EQ(box.windowToFrame(c.window), c.frame);
    }

    Letterbox tall({1024, 768}, {512, 768});  // scale 0.5, 192-pixel bars above and below
    // The bar comes off before the scale is undone: (384 - 192) / 0.5 = 384, and 256 / 0.5 = 512.
    EXPECT_EQ(tall.windowToFrame({256, 384}), Vec2(512, 384));
    EXPECT_EQ(tall.windowToFrame({0, 192}), Vec2(0, 0));
    EXPECT_EQ(tall.windowToFrame({100, 100}), std::nullopt);
}

TEST(Letterbox, ClampedMappingPullsBarPointsOntoTheFrameEdge) {
    Letterbox box({1024, 768}, {1600, 768});
    EXPECT_EQ(box.windowToFrameClamped({0, 384}), Vec2(0, 384));
    // Each axis is clamped by itself: 1599 - 288 = 1311 is cut to 1024, and -50 is raised to 0.
    EXPECT_EQ(box.windowToFrameClamped({1599, -50}), Vec2(1024, 0));
    EXPECT_EQ(box.windowToFrameClamped({800, 9999}), Vec2(512, 768));
}

TEST(Letterbox, EmptyWindowMapsNothing) {
    for (Size window : {Size(0, 0), Size(0, 768), Size(1024, 0), Size(-5, 10)}) {
        Letterbox box({1024, 768}, window);
        // Scale 0 marks a window with no area. The clamped mapping has to return some point, and
        // must give the origin here instead of dividing by the scale.
        EXPECT_EQ(box.scale(), 0);
        EXPECT_EQ(box.windowToFrame({0, 0}), std::nullopt);
        EXPECT_EQ(box.windowToFrameClamped({10, 10}), Vec2(0, 0));
    }
}

}  // namespace
