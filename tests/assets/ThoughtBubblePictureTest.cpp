// The speech bubble is put together from two rectangles of thoughtbubble.png and solid fills
// (the box corner at (0, 8, 40, 40), the tail at (46, 0, 82, 47), top-left origin): the picture
// must fill those rectangles so the pieces meet without seams, round the unmirrored corner
// towards the top right, and be white, since the game tints it black or red.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace {

struct Rgba {
    Uint8 r = 0, g = 0, b = 0, a = 0;
};

class ThoughtBubblePicture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string path = std::string(PELORIN_RESOURCES_DIR) + "/thoughtbubble.png";
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << path << ": " << IMG_GetError();
        m_pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(m_pixels, nullptr);
        ASSERT_GE(m_pixels->w, 128);
        ASSERT_GE(m_pixels->h, 48);
    }
    void TearDown() override { SDL_FreeSurface(m_pixels); }

    Rgba at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(m_pixels->pixels) + y * m_pixels->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    bool solidWhite(int x, int y) const {
        Rgba c = at(x, y);
        return c.a == 255 && c.r >= 250 && c.g >= 250 && c.b >= 250;
    }

    SDL_Surface* m_pixels = nullptr;
};

TEST_F(ThoughtBubblePicture, CornerIsSolidWhereTheFillsMeetItAndRoundsTowardsTheTopRight) {
    for (int y = 8; y < 48; ++y) EXPECT_TRUE(solidWhite(0, y)) << "left edge, y " << y;
    for (int x = 0; x < 40; ++x) EXPECT_TRUE(solidWhite(x, 47)) << "bottom edge, x " << x;
    EXPECT_TRUE(solidWhite(20, 30));
    EXPECT_LT(at(39, 8).a, 10) << "the top-right of the corner piece should be rounded off";
}

TEST_F(ThoughtBubblePicture, TailJoinsTheBoxAlongItsTopAndNarrowsDownwards) {
    for (int x = 66; x < 108; ++x) EXPECT_TRUE(solidWhite(x, 0)) << "top edge, x " << x;
    EXPECT_TRUE(solidWhite(87, 40)) << "the point should reach down the tail";
    EXPECT_LT(at(47, 46).a, 10);
    EXPECT_LT(at(127, 46).a, 10);
}

TEST_F(ThoughtBubblePicture, NothingSpillsIntoTheGapBetweenThePieces) {
    for (int y = 0; y < 48; ++y)
        for (int x = 41; x < 45; ++x) EXPECT_EQ(at(x, y).a, 0) << x << ", " << y;
}

}  // namespace
