#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/QuadPlacement.h"

using namespace engine;

namespace {

// Node space (y up) to pixels of a 100-pixel-high target (y down).
AffineTransform toPixels(const AffineTransform& world) {
    return world.concat(AffineTransform::make(1, 0, 0, -1, 0, 100));
}

}  // namespace

TEST(QuadPlacement, PicksTheCheapestExactPath) {
    using Path = QuadPlacement::Path;
    const Rect quad{0, 0, 16, 8};
    struct Case {
        const char* name;
        AffineTransform world;
        bool rotated, flipX;
        Path path;
    };
    const AffineTransform id = AffineTransform::identity();
    const Case cases[] = {
        {"identity", id, false, false, Path::Copy},
        {"moved and stretched", id.scale(3, 0.5f).translate(10, 20), false, false, Path::Copy},
        {"turned", id.rotate(0.3f), false, false, Path::RotatedCopy},
        {"mirrored", id.scale(-1, 1), false, false, Path::RotatedCopy},
        {"flipped", id, false, true, Path::RotatedCopy},
        {"stored turned in the sheet", id, true, false, Path::RotatedCopy},
        {"turned then stretched", id.rotate(0.5f).concat(id.scale(2, 1)), false, false,
         Path::Geometry},
        {"sheared", AffineTransform::make(1, 0, 0.4f, 1, 0, 0), false, false, Path::Geometry},
        {"collapsed", id.scale(0, 1), false, false, Path::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placeQuad(quad, c.rotated, c.flipX, false, toPixels(c.world)).path, c.path);
    }
}

TEST(QuadPlacement, OnlyAPositiveFiniteAreaCoversPixels) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    const struct {
        const char* name;
        Vec2 across, down;
        bool covers;
    } cases[] = {
        {"upright", {16, 0}, {0, 8}, true},
        {"mirrored", {-16, 0}, {0, 8}, true},
        {"the smallest area", {kTiny, 0}, {0, 1}, true},
        {"the largest area", {kMax, 0}, {0, 1}, true},
        {"collapsed", {16, 0}, {32, 0}, false},
        {"a zero edge of the other sign", {-0.0f, 0}, {0, 8}, false},
        {"overflowing", {kMax, 0}, {0, 2}, false},
        {"infinite", {kInf, 0}, {0, 8}, false},
        {"infinite, mirrored", {-kInf, 0}, {0, 8}, false},
        {"NaN", {kNaN, 0}, {0, 8}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(coversPixels(c.across, c.down), c.covers) << c.name;
}

TEST(QuadPlacement, CopiesCoverTheQuadsCorners) {
    // Whatever the path, the placed box turned by its angle must land on the transformed corners:
    // every quadrant and both sides of each diagonal, mirrored or not.
    const Rect quad{-8, -4, 16, 8};
    std::vector<AffineTransform> worlds;
    for (int step = 0; step < 72; ++step) {
        const float radians = degreesToRadians(step * 5.0f + 0.37f);
        const AffineTransform turned =
            AffineTransform::identity().translate(50, 50).rotate(radians);
        worlds.push_back(turned);
        worlds.push_back(turned.scale(-1.5f, 2));
    }
    for (const AffineTransform& world : worlds) {
        const AffineTransform t = toPixels(world);
        const QuadPlacement placed = placeQuad(quad, false, false, false, t);
        ASSERT_NE(placed.path, QuadPlacement::Path::Geometry);
        // The region's top-left is the picture's top-left corner in node space.
        EXPECT_TRUE(placed.origin.fuzzyEquals(t.apply({-8, 4}), 1e-3f));
        const float angle = degreesToRadians(static_cast<float>(placed.angle));
        const Vec2 centre{placed.x + placed.w / 2, placed.y + placed.h / 2};
        const Vec2 half{-placed.w / 2, placed.flipVertical ? placed.h / 2 : -placed.h / 2};
        const Vec2 turned{half.x * std::cos(angle) - half.y * std::sin(angle),
                          half.x * std::sin(angle) + half.y * std::cos(angle)};
        EXPECT_TRUE((centre + turned).fuzzyEquals(placed.origin, 1e-3f))
            << "angle " << placed.angle;
    }
}

TEST(QuadPlacement, TurnedBoxesKeepTheirWholePixelSize) {
    // Float rounding leaves the edge lengths of a turned box a hair off its size; SDL truncates
    // 31.99999 to 31 pixels (and the software renderer then rescales the picture).
    for (int degrees = 0; degrees < 360; degrees += 7) {
        SCOPED_TRACE(degrees);
        const AffineTransform world = AffineTransform::identity().translate(50, 50).rotate(
            -degreesToRadians(static_cast<float>(degrees)));
        const QuadPlacement placed =
            placeQuad({-16, -16, 32, 32}, false, false, false, toPixels(world));
        ASSERT_NE(placed.path, QuadPlacement::Path::Geometry);
        EXPECT_EQ(placed.w, 32);
        EXPECT_EQ(placed.h, 32);
        EXPECT_EQ(placed.x, 34);
        EXPECT_EQ(placed.y, 34);
    }
}
