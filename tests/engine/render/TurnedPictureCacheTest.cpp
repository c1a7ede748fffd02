#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TurnedPicture.h"
#include "engine/render/TurnedPictureCache.h"
#include "support/LogCapture.h"
#include "helpers/PictureFiles.h"

using namespace engine;

namespace {

Color4B pixelOf(const SDL_Surface& surface, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

// Red on the left half, green on the right; opaque.
Color4B halves(int x, int) {
    return x < 16 ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr turned(SDL_Surface* picture, double degrees, bool premultiplied = false) {
    SurfacePtr turnedPicture(
        turnPicture(*picture, {0, 0, picture->w, picture->h}, degrees, premultiplied),
        SDL_FreeSurface);
    SDL_FreeSurface(picture);
    return turnedPicture;
}

}  // namespace

TEST(TurnPicture, AQuarterTurnMovesThePixelsExactly) {
    // 32x16, red left, green right: turned clockwise the red is on top, in a 16x32 box with a
    // pixel spare all round.
    const SurfacePtr out = turned(makePicture(32, 16, halves), 90);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->w, 16 + 2);
    EXPECT_EQ(out->h, 32 + 2);
    EXPECT_EQ(pixelOf(*out, 8, 4), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixelOf(*out, 8, 30), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(pixelOf(*out, 0, 0).a, 0);
}

TEST(TurnPicture, SmoothedEdgesKeepTheirColourInStraightAndPremultipliedAlpha) {
    // A white square on transparent black: blending its edge with the black around it must
    // thin the alpha, not darken the white.
    auto square = [](int x, int y) {
        const bool in = x >= 4 && x < 28 && y >= 4 && y < 28;
        return in ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 0, 0};
    };
    for (bool premultiplied : {false, true}) {
        SCOPED_TRACE(premultiplied ? "premultiplied" : "straight");
        const SurfacePtr out = turned(makePicture(32, 32, square), 30, premultiplied);
        ASSERT_TRUE(out);
        int partial = 0;
        for (int y = 0; y < out->h; ++y) {
            for (int x = 0; x < out->w; ++x) {
                const Color4B p = pixelOf(*out, x, y);
                if (p.a == 0 || p.a == 255) continue;
                ++partial;
                // Straight: white at any alpha. Premultiplied: colour equals alpha.
                const int expected = premultiplied ? p.a : 255;
                EXPECT_NEAR(p.r, expected, 2) << x << "," << y;
                EXPECT_NEAR(p.b, expected, 2) << x << "," << y;
            }
        }
        EXPECT_GT(partial, 40);  // the edges are smooth at all
    }
}

TEST(TurnPicture, RefusesARegionOutsideThePicture) {
    LogCapture log;
    SDL_Surface* picture = makePicture(8, 8, halves);
    EXPECT_EQ(turnPicture(*picture, {4, 4, 8, 8}, 10, false), nullptr);
    EXPECT_EQ(turnPicture(*picture, {0, 0, 0, 8}, 10, false), nullptr);
    SDL_FreeSurface(picture);
    EXPECT_EQ(log.countContaining("is not inside the 8x8 picture"), 2u);
}

class TurnedPictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_renderer = SdlRenderer::createHeadless(16, 16);
        ASSERT_TRUE(m_renderer);
        m_texture = Texture2D::createWithSurface(makePicture(32, 32, halves));
        ASSERT_TRUE(m_texture);
    }
    void TearDown() override {
        m_texture = nullptr;
        m_renderer.reset();
    }
    SDL_Renderer* sdl() const { return m_renderer->getSdlRenderer(); }

    static constexpr SDL_Rect kWhole{0, 0, 32, 32};
    // A 32x32 region turned by quarters fills 34x34 pixels.
    static constexpr size_t kQuarterTurnBytes = 34 * 34 * 4;
    std::unique_ptr<SdlRenderer> m_renderer;
    RefPtr<Texture2D> m_texture;
};

TEST_F(TurnedPictureCacheTest, AnglesInOneBucketShareAPicture) {
    TurnedPictureCache cache(sdl());
    EXPECT_EQ(TurnedPictureCache::bucketOf(29.6), TurnedPictureCache::bucketOf(30.4));
    EXPECT_EQ(TurnedPictureCache::bucketOf(-0.4), 0);
    EXPECT_EQ(TurnedPictureCache::bucketOf(-90), TurnedPictureCache::bucketOf(270));
    EXPECT_EQ(TurnedPictureCache::bucketOf(719.8), 0);

    TurnedPictureCache::Picture* first =
        cache.find(*m_texture, kWhole, TurnedPictureCache::bucketOf(29.6));
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.find(*m_texture, kWhole, TurnedPictureCache::bucketOf(30.4)), first);
    EXPECT_EQ(cache.madeCount(), 1u);
    // Another angle, or another region, is another picture.
    EXPECT_NE(cache.find(*m_texture, kWhole, TurnedPictureCache::bucketOf(31)), first);
    EXPECT_NE(cache.find(*m_texture, {0, 0, 16, 32}, TurnedPictureCache::bucketOf(30)), first);
    EXPECT_EQ(cache.madeCount(), 3u);
    EXPECT_EQ(cache.size(), 3u);
}

TEST_F(TurnedPictureCacheTest, ThePicturesLeastRecentlyUsedGoPastTheCap) {
    TurnedPictureCache cache(sdl(), 3 * kQuarterTurnBytes);
    const int quarter = TurnedPictureCache::kBucketsPerTurn / 4;
    for (int turn = 0; turn < 3; ++turn)
        ASSERT_TRUE(cache.find(*m_texture, kWhole, turn * quarter));
    EXPECT_EQ(cache.bytes(), 3 * kQuarterTurnBytes);
    // The upright one used again: the quarter turn is now the oldest and goes for the fourth.
    cache.find(*m_texture, kWhole, 0);
    ASSERT_TRUE(cache.find(*m_texture, kWhole, 3 * quarter));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_LE(cache.bytes(), 3 * kQuarterTurnBytes);
    EXPECT_EQ(cache.madeCount(), 4u);
    cache.find(*m_texture, kWhole, 0);
    EXPECT_EQ(cache.madeCount(), 4u);  // kept
    cache.find(*m_texture, kWhole, quarter);
    EXPECT_EQ(cache.madeCount(), 5u);  // made again
}

TEST_F(TurnedPictureCacheTest, MissesArePicturesItCannotMake) {
    LogCapture log;
    TurnedPictureCache cache(sdl(), 3 * kQuarterTurnBytes);
    RefPtr<Texture2D> target = Texture2D::createRenderTarget(32, 32);
    EXPECT_EQ(cache.find(*target, kWhole, 10), nullptr);  // its pixels live on the device
    EXPECT_EQ(cache.find(*m_texture, {16, 16, 32, 32}, 10), nullptr);  // outside the picture
    RefPtr<Texture2D> big = Texture2D::createWithSurface(makePicture(128, 128, [](int, int) {
        return Color4B{0, 0, 255, 255};
    }));
    EXPECT_EQ(cache.find(*big, {0, 0, 128, 128}, 10), nullptr);  // larger than the cap
    EXPECT_EQ(cache.madeCount(), 0u);
    // A miss is remembered: asked again, it is not tried (nor logged) again.
    EXPECT_EQ(cache.find(*m_texture, {16, 16, 32, 32}, 10), nullptr);
    EXPECT_EQ(log.countContaining("is not inside"), 1u);
    EXPECT_TRUE(cache.find(*m_texture, kWhole, 10));
}
