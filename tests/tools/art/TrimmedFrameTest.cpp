#include <gtest/gtest.h>

#include "art/TrimmedFrame.h"

namespace {

using art::Image;
using art::PixelRect;
using art::TrimmedFrame;

// A width x height picture, transparent but for an opaque box.
Image pictureWithBox(int width, int height, PixelRect box) {
    Image picture(width, height);
    for (int y = box.y; y < box.bottom(); ++y)
        for (int x = box.x; x < box.right(); ++x) picture.setPixel(x, y, 0xff000000u | (x * 7 + y));
    return picture;
}

TEST(TrimmedFrame, CutsTheTransparentBorderAndKeepsWhereThePictureSat) {
    struct Case {
        int width, height;
        PixelRect box;
        PixelRect kept;  // the box, grown where its margins differ in parity
        int offsetX, offsetY;
    };
    const Case cases[] = {
        {40, 30, {10, 4, 20, 10}, {10, 4, 20, 10}, 0, 6},   // even margins: the box itself
        {40, 30, {0, 0, 40, 30}, {0, 0, 40, 30}, 0, 0},     // nothing to cut
        {40, 30, {0, 0, 10, 10}, {0, 0, 10, 10}, -15, 10},  // top-left corner; y points up
        {40, 30, {11, 3, 21, 11}, {10, 2, 22, 12}, 1, 7},   // odd margins grow to the left and up
        {40, 30, {0, 0, 9, 9}, {0, 0, 10, 10}, -15, 10},  // at the edge the box grows the other way
        {7, 5, {6, 4, 1, 1}, {6, 4, 1, 1}, 3, -2},        // bottom-right corner
        {8, 6, {7, 5, 1, 1}, {6, 4, 2, 2}, 3, -2},
    };
    for (const Case& c : cases) {
        Image picture = pictureWithBox(c.width, c.height, c.box);
        TrimmedFrame t = TrimmedFrame::fromImage(picture);
        EXPECT_EQ(t.sourceRect, c.kept) << c.box.x << "," << c.box.y;
        EXPECT_EQ(t.sourceSize, (art::PixelSize{c.width, c.height}));
        EXPECT_EQ(t.offsetX(), c.offsetX) << c.box.x << "," << c.box.y;
        EXPECT_EQ(t.offsetY(), c.offsetY) << c.box.x << "," << c.box.y;
        ASSERT_EQ(t.image.size(), (art::PixelSize{c.kept.width, c.kept.height}));
        // The kept pixels are the picture's own, in place.
        EXPECT_EQ(t.image.pixel(c.box.x - c.kept.x, c.box.y - c.kept.y),
                  picture.pixel(c.box.x, c.box.y));
    }
}

TEST(TrimmedFrame, AWhollyTransparentPictureKeepsATinyCentredBox) {
    for (auto [w, h] : {std::pair{40, 30}, {41, 31}, {1, 1}}) {
        TrimmedFrame t = TrimmedFrame::fromImage(Image(w, h));
        EXPECT_GT(t.image.width(), 0);
        EXPECT_GT(t.image.height(), 0);
        EXPECT_LE(t.image.width(), 2);
        EXPECT_EQ(t.offsetX(), 0) << w;
        EXPECT_EQ(t.offsetY(), 0) << h;
    }
}

TEST(TrimmedFrame, UntrimmedKeepsThePictureWhole) {
    Image picture = pictureWithBox(40, 30, {10, 4, 5, 5});
    TrimmedFrame t = TrimmedFrame::fromImage(picture, false);
    EXPECT_EQ(t.sourceRect, (PixelRect{0, 0, 40, 30}));
    EXPECT_EQ(t.offsetX(), 0);
    EXPECT_EQ(t.offsetY(), 0);
}

}  // namespace
