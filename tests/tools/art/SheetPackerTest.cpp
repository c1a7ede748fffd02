#include <gtest/gtest.h>

#include <vector>

#include "art/SheetPacker.h"
#include "support/LogCapture.h"

namespace {

using art::PixelRect;
using art::PixelSize;
using art::SheetPacker;

// Grows a rectangle by `by` on its right and bottom: two placements whose grown rectangles do
// not meet keep at least `by` pixels between them.
PixelRect grown(const PixelRect& r, int by) {
    return {r.x, r.y, r.width + by, r.height + by};
}

struct PackCase {
    const char* name;
    std::vector<PixelSize> frames;
};

void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetPackerCases : public ::testing::TestWithParam<PackCase> {};

TEST_P(SheetPackerCases, FramesKeepTheirSizeStayInsideAndKeepThePaddingApart) {
    const auto& frames = GetParam().frames;
    auto sheet = SheetPacker::pack(frames);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->placements.size(), frames.size());
    int right = 0, bottom = 0, widest = 0, tallest = 0;
    long used = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const PixelRect& p = sheet->placements[i];
        EXPECT_EQ(p.width, frames[i].width);
        EXPECT_EQ(p.height, frames[i].height);
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.right(), sheet->size.width);
        EXPECT_LE(p.bottom(), sheet->size.height);
        right = std::max(right, p.right());
        bottom = std::max(bottom, p.bottom());
        used += static_cast<long>(p.width + SheetPacker::kDefaultPadding) *
                (p.height + SheetPacker::kDefaultPadding);
        widest = std::max(widest, p.width);
        tallest = std::max(tallest, p.height);
        for (size_t j = 0; j < i; ++j) {
            const PixelRect& q = sheet->placements[j];
            EXPECT_FALSE(grown(p, SheetPacker::kDefaultPadding).intersects(q) ||
                         grown(q, SheetPacker::kDefaultPadding).intersects(p))
                << "frames " << i << " and " << j << " are closer than the padding";
        }
    }
    // The sheet ends where the frames do, with no empty border.
    EXPECT_EQ(sheet->size.width, right);
    EXPECT_EQ(sheet->size.height, bottom);
    // And it is not wasteful: within twice what any packing needs, which is at least the
    // frames' padded area and at least the widest frame times the tallest.
    long bound = std::max(used, static_cast<long>(widest) * tallest);
    EXPECT_LE(static_cast<long>(sheet->size.width) * sheet->size.height, 2 * bound);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SheetPackerCases,
    ::testing::Values(
        PackCase{"one", {{37, 21}}},
        PackCase{"equalSquares", std::vector<PixelSize>(49, PixelSize{32, 32})},
        PackCase{
            "titleButtons",
            {{198, 102}, {124, 86}, {98, 96}, {128, 94}, {62, 62}, {62, 62}, {280, 46}, {260, 44}}},
        PackCase{"oneWideManySmall",
                 {{900, 20}, {10, 10}, {12, 30}, {7, 7}, {30, 12}, {10, 10}, {1, 1}, {5, 40}}},
        PackCase{"tallAndFlat", {{20, 500}, {500, 20}, {20, 500}, {500, 20}, {64, 64}}}),
    [](const ::testing::TestParamInfo<PackCase>& c) { return std::string(c.param.name); });

TEST(SheetPacker, RefusesWhatCannotBePacked) {
    struct Bad {
        std::vector<PixelSize> frames;
        int maxSide;
        const char* logged;
    };
    const Bad cases[] = {
        {{}, 4096, "no frames"},
        {{{10, 10}, {0, 5}}, 4096, "no area"},
        {{{300, 10}}, 256, "do not fit"},
        {std::vector<PixelSize>(5, PixelSize{100, 100}), 200, "do not fit"},
    };
    for (const Bad& c : cases) {
        LogCapture log;
        EXPECT_FALSE(SheetPacker::pack(c.frames, 2, c.maxSide)) << c.logged;
        EXPECT_EQ(log.countContaining(c.logged), 1u) << c.logged;
    }
}

TEST(SheetPacker, ExactFitAtTheLimitIsAccepted) {
    // Four 100 x 100 frames with 2 px between them fill 202 x 202 exactly.
    auto sheet = SheetPacker::pack(std::vector<PixelSize>(4, PixelSize{100, 100}), 2, 202);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->size, (PixelSize{202, 202}));
}

}  // namespace
