/*
 * Checks a box made of nine sprites: its outer size, how the pieces tile it, where it sits and how
 * it is coloured. The two helpers measure the children as they stand, one giving the rectangle
 * around them and the other the sum of their areas. Together they show that the pieces reach the
 * edges of the box and fill it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Menus/Widgets/Qv9Slice.h"
#include "engine/scene/Sprite.h"

using engine::Rect;
using engine::Size;

namespace {

// What the pieces cover, in the box's own space.
Rect coveredBy(Qv9Slice& box) {
    // Starts inside out, so the first piece sets all four edges. With no pieces the result would
    // have a large negative size.
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const auto& piece : box.getChildren()) {
        const Rect r = piece->boundingBox();
        left = std::min(left, r.getMinX());
        bottom = std::min(bottom, r.getMinY());
        right = std::max(right, r.getMaxX());
        top = std::max(top, r.getMaxY());
    }
    return {left, bottom, right - left, top - bottom};
}

// An overlap counts twice here and a gap not at all, so the sum shows what the outer rectangle
// alone can't.
float coveredArea(Qv9Slice& box) {
    float area = 0;
    for (const auto& piece : box.getChildren()) {
        const Rect r = piece->boundingBox();
        area += r.size.width * r.size.height;
    }
    return area;
}

}  // namespace

TEST(Qv9SliceTest, TheBoxIsTheInnerSizeAndACornerOnEverySideCentredOnTheOrigin) {
    struct Case {
        Size inner;
        Size outer;
    };
    // The outer size is the inner one plus a 40-wide corner on both sides: 10 + 80 = 90 and 200 +
    // 80 = 280. An inner size of zero leaves just the four corners, 80 by 80.
    const Case cases[] = {{{0, 0}, {80, 80}}, {{480, 320}, {560, 400}}, {{10, 200}, {90, 280}}};
    auto box = Qv9Slice::create();
    ASSERT_EQ(box->getChildrenCount(), 9u);
    EXPECT_EQ(box->getContentSize(), Size(560, 400));  // a fresh box
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inner.width << " x " << c.inner.height);
        // The same box is resized each time, so a size must replace the one before and not add to
        // it.
        box->setSize(c.inner);
        EXPECT_EQ(box->getContentSize(), c.outer);
        EXPECT_EQ(coveredBy(*box),
                  Rect(-c.outer.width / 2, -c.outer.height / 2, c.outer.width, c.outer.height));
        // The pieces tile the box without overlapping.
        EXPECT_FLOAT_EQ(coveredArea(*box), c.outer.width * c.outer.height);
    }
}

TEST(Qv9SliceTest, PlacedByItsCentre) {
    auto box = Qv9Slice::create();
    box->setSize({100, 20});
    box->setPosition(300, 200);
    const engine::AffineTransform toParent = box->nodeToParentTransform();
    const Rect outer = coveredBy(*box);
    // The outer size is 180 x 100, so the lower left corner lies 90 and 50 from the centre, at
    // (210, 150).
    EXPECT_EQ(toParent.apply(outer.origin), engine::Vec2(300 - 90, 200 - 50));
}

TEST(Qv9SliceTest, CornersAreOnePictureTurnedFourWays) {
    struct Corner {
        size_t child;  // in drawing order, bottom row first
        float scaleX, scaleY;
    };
    // Children run in rows of three from the bottom left, so the corners are 0, 2, 6 and 8. The
    // picture is drawn unflipped at the top right, and a scale of -1 mirrors it for the other
    // sides. Reordering the children breaks these indices.
    const Corner corners[] = {{0, -1, -1}, {2, 1, -1}, {6, -1, 1}, {8, 1, 1}};
    auto box = Qv9Slice::create();
    for (const Corner& c : corners) {
        SCOPED_TRACE(c.child);
        auto* corner = dynamic_cast<engine::Sprite*>(box->getChildren()[c.child].get());
        ASSERT_NE(corner, nullptr);
        ASSERT_NE(corner->getTexture(), nullptr);
        EXPECT_EQ(corner->getTextureRect(), Rect(0, 8, 40, 40));
        EXPECT_EQ(corner->getScaleX(), c.scaleX);
        EXPECT_EQ(corner->getScaleY(), c.scaleY);
    }
}

TEST(Qv9SliceTest, StartsBlackAndRecoloursEveryPieceButNotItsOpacity) {
    auto box = Qv9Slice::create();
    for (const auto& piece : box->getChildren()) {
        EXPECT_EQ(piece->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(piece->getOpacity(), 255);
    }
    // Colour set on the box has to be passed on to the pieces, while their opacity stays at 255.
    box->setColor({250, 240, 200});
    for (const auto& piece : box->getChildren()) {
        EXPECT_EQ(piece->getColor(), engine::Color3B(250, 240, 200));
        EXPECT_EQ(piece->getOpacity(), 255);
    }
}
