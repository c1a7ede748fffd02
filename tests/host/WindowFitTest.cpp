/*
 * Checks the arithmetic that sizes the window: the frame is shrunk to fit the usable screen less
 * the decorations, keeps its shape, and is neither enlarged nor taken below a minimum.
 */
#include <gtest/gtest.h>

#include "host/WindowFit.h"

namespace {

using host::Decorations;
using host::fittedWindowSize;

TEST(WindowFit, TheLargestWindowOfTheFramesShapeThatFitsWithItsDecorations) {
    struct Case {
        const char* name;
        engine::Size frame;
        engine::Size usable;
        Decorations around;
        engine::Size window;
    };
    // These take 30 from the height and 4 from the width. On the laptop 768 - 30 leaves 738, and
    // 738 * 4 / 3 is 984. With the panel 710 gives 946.67, cut to 946. The wide frame has 796
    // across, and 796 * 640 / 1136 is 448.
    const Decorations titleBar{28, 2, 2, 2};
    const Case cases[] = {
        {"a large screen: the frame's own size, never more",
         {1024, 768},
         {1920, 1050},
         titleBar,
         {1024, 768}},
        {"a laptop screen: the title bar takes height",
         {1024, 768},
         {1366, 768},
         titleBar,
         {984, 738}},
        {"a panel takes some of the screen too", {1024, 768}, {1366, 740}, titleBar, {946, 710}},
        {"no decorations known", {1024, 768}, {1366, 768}, {}, {1024, 768}},
        {"a wide frame on a narrow screen is held by the width",
         {1136, 640},
         {800, 600},
         titleBar,
         {796, 448}},
        {"a tiny screen: the smallest window still", {1024, 768}, {400, 300}, titleBar, {480, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Size window = fittedWindowSize(c.frame, c.usable, c.around);
        EXPECT_EQ(window, c.window);
    }
}

TEST(WindowFit, TheSmallestWindowKeepsTheFramesShape) {
    EXPECT_EQ(host::minimumWindowSize({1024, 768}), engine::Size(480, 360));
    // The width is held at 480 and the height follows the shape: 480 * 720 / 1280 is 270.
    EXPECT_EQ(host::minimumWindowSize({1280, 720}), engine::Size(480, 270));
    EXPECT_EQ(host::minimumWindowSize({320, 240}), engine::Size(320, 240))
        << "a frame smaller than that stays its own size";
}

}  // namespace
