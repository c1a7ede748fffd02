/*
 * Checks which SDL call draws a quad and that the approximate turned copy looks like the exact
 * triangles. A quad is drawn alone on a black frame; frameCounts then tells the path taken, and
 * pixels read back tell the look. Pixel checks go with an assertion on the count, since a picture
 * drawn by another path would prove nothing about the turned copy. The last test makes its own
 * renderer, for a driver where the quad stays triangles.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "helpers/PictureFiles.h"

using namespace engine;

namespace {

// Leaves room for any turn: the picture is mostly drawn 64 pixels wide, its diagonal is then about
// 91, and the frame's centre is at 64.
constexpr int kFrame = 128;
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// 32x32 in four quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
Color4B quadrants(int x, int y) {
    const bool right = x >= 16, bottom = y >= 16;
    if (!bottom) return right ? kGreen : kRed;
    return right ? kWhite : kBlue;
}

RefPtr<Texture2D> quadrantTexture() {
    return Texture2D::createWithSurface(makePicture(32, 32, quadrants));
}

// The 32x32 picture centred on the frame's centre, scaled, then turned clockwise, as a
// particle's transform puts it.
AffineTransform turnedAt(float degrees, float scaleX = 2, float scaleY = 2) {
    const float radians = degreesToRadians(degrees);
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Scaling comes first, then the turn and the move to the centre. With y up, (cs, -sn) tips the
    // x axis downwards for a small positive angle, which is clockwise.
    return AffineTransform::make(scaleX, 0, 0, scaleY, 0, 0)
        .concat(AffineTransform::make(cs, -sn, sn, cs, kFrame / 2.0f, kFrame / 2.0f));
}

// The quad is centred on the local origin, so the transform turns it about its middle. It only
// points at the texture, which must outlive the draw.
TexturedQuad quadOf(Texture2D& texture, bool approximateTurn = true) {
    TexturedQuad quad;
    quad.texture = &texture;
    quad.quad = {-16, -16, 32, 32};
    quad.region = {0, 0, 32, 32};
    quad.color = kWhite;
    quad.blend = BlendFunc::alphaNonPremultiplied();
    quad.approximateTurn = approximateTurn;
    return quad;
}

// The whole frame, rows from the top.
std::vector<Color4B> framePixels(SdlRenderer& renderer) {
    std::vector<Color4B> pixels(kFrame * kFrame);
    SDL_RenderReadPixels(renderer.getSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         kFrame * 4);
    return pixels;
}

struct Look {
    int covered = 0;             // pixels brighter than half
    double r = 0, g = 0, b = 0;  // mean colour of those
};

Look lookOf(const std::vector<Color4B>& pixels) {
    Look look;
    for (const Color4B& p : pixels) {
        // Leaves out the black background and edge pixels faded below half, which would pull the
        // means down.
        if (std::max({p.r, p.g, p.b}) < 128) continue;
        ++look.covered;
        look.r += p.r, look.g += p.g, look.b += p.b;
    }
    if (look.covered) look.r /= look.covered, look.g /= look.covered, look.b /= look.covered;
    return look;
}

class TurnedCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL's own drawing: these cases are about the SDL call each quad takes.
        m_renderer =
            SdlRenderer::createHeadless(kFrame, kFrame, {}, SdlRenderer::SoftwareDrawing::Sdl);
        ASSERT_TRUE(m_renderer);
        m_texture = quadrantTexture();
        ASSERT_TRUE(m_texture);
    }
    void TearDown() override {
        // SDL textures belong to the renderer that made them, so the texture is let go first.
        m_texture = nullptr;
        m_renderer.reset();
    }
    // One quad to a frame, so that frameCounts read afterwards speaks of that quad alone.
    void draw(const TexturedQuad& quad, const AffineTransform& world) {
        m_renderer->beginFrame(kBlack);
        m_renderer->drawQuad(quad, world);
        m_renderer->endFrame();
    }
    // Offsets from the frame's centre, y up as the scene has it.
    Color4B at(float x, float y) {
        return m_renderer->readPixel(static_cast<int>(kFrame / 2.0f + x),
                                     static_cast<int>(kFrame / 2.0f + y));
    }

    std::unique_ptr<SdlRenderer> m_renderer;
    RefPtr<Texture2D> m_texture;
};

}  // namespace

TEST_F(TurnedCopyTest, OnlyQuadsThatAllowAnApproximateTurnOfAnEvenTurnTakeIt) {
    enum class Path { Copy, RotatedCopy, Geometry, TurnedCopy };
    struct Case {
        const char* name;
        bool approximateTurn;
        AffineTransform world;
        Path path;
        bool flipX = false;
        bool blocky = false;
    };
    // A turned copy needs the quad's leave, smooth filtering, and equal positive scales on both
    // axes. Mirroring, uneven scale (2 by 1.5) or shear falls back to triangles; so does a quad
    // that wants the exact turn. A blocky picture uses SDL's rotated copy even at 30 degrees, as a
    // smooth one does at 90, and an upright quad needs a plain copy.
    const Case cases[] = {
        {"turned, approximate turn allowed", true, turnedAt(30), Path::TurnedCopy},
        {"turned the other way", true, turnedAt(-100), Path::TurnedCopy},
        {"turned, exact turn asked for", false, turnedAt(30), Path::Geometry},
        {"mirrored by its flip", true, turnedAt(30), Path::Geometry, true},
        {"mirrored by a negative scale", true, turnedAt(30, -2, 2), Path::Geometry},
        {"stretched unevenly", true, turnedAt(30, 2, 1.5f), Path::Geometry},
        {"sheared", true, AffineTransform::make(2, 0, 0.8f, 2, 64, 64), Path::Geometry},
        {"blocky picture", true, turnedAt(30), Path::RotatedCopy, false, true},
        {"upright", true, turnedAt(0), Path::Copy},
        {"quarter turn", true, turnedAt(90), Path::RotatedCopy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one texture, so the filter is set either way each time and no case
        // inherits the last one's.
        if (c.blocky)
            m_texture->setAliasTexParameters();
        else
            m_texture->setAntiAliasTexParameters();
        TexturedQuad quad = quadOf(*m_texture, c.approximateTurn);
        quad.flipX = c.flipX;
        draw(quad, c.world);
        const SdlRenderer::Counts& counts = m_renderer->frameCounts();
        EXPECT_EQ(counts.copies, c.path == Path::Copy ? 1 : 0);
        EXPECT_EQ(counts.rotatedCopies, c.path == Path::RotatedCopy ? 1 : 0);
        EXPECT_EQ(counts.geometry, c.path == Path::Geometry ? 1 : 0);
        EXPECT_EQ(counts.turnedCopies, c.path == Path::TurnedCopy ? 1 : 0);
    }
}

TEST_F(TurnedCopyTest, LooksLikeTheTrianglesOfTheSameQuad) {
    for (float degrees : {30.0f, 137.4f, -12.6f}) {
        SCOPED_TRACE(degrees);
        const AffineTransform world = turnedAt(degrees);
        draw(quadOf(*m_texture, false), world);
        ASSERT_EQ(m_renderer->frameCounts().geometry, 1);
        const Look triangles = lookOf(framePixels(*m_renderer));
        draw(quadOf(*m_texture, true), world);
        ASSERT_EQ(m_renderer->frameCounts().turnedCopies, 1);
        const Look copy = lookOf(framePixels(*m_renderer));

        // 64x64 pixels drawn; the smoothed edges move a pixel row at most.
        EXPECT_NEAR(triangles.covered, 64 * 64, 64 * 4);
        EXPECT_NEAR(copy.covered, triangles.covered, 64 * 3);
        // Each channel is full in two quadrants of four, its own colour and white, so its mean is
        // near 128. Means cannot tell where a colour lies, so the points below check the places.
        EXPECT_NEAR(copy.r, triangles.r, 6);
        EXPECT_NEAR(copy.g, triangles.g, 6);
        EXPECT_NEAR(copy.b, triangles.b, 6);

        // Well inside each quadrant, wherever the turn takes it (y up here, clockwise turn).
        const float radians = degreesToRadians(degrees);
        const float cs = std::cos(radians), sn = std::sin(radians);
        // Turns an offset the same way turnedAt does. Each drawn quadrant is 32 wide, so 16 is its
        // middle; at 30 degrees (16, 16) lands near (21.9, 5.9).
        auto inside = [&](float x, float y) { return at(x * cs + y * sn, -x * sn + y * cs); };
        EXPECT_TRUE(nearColour(inside(-16, 16), kRed, 8));
        EXPECT_TRUE(nearColour(inside(16, 16), kGreen, 8));
        EXPECT_TRUE(nearColour(inside(-16, -16), kBlue, 8));
        EXPECT_TRUE(nearColour(inside(16, -16), kWhite, 8));
        // About 85 pixels from the centre, beyond the 45 a corner reaches at any angle.
        EXPECT_TRUE(nearColour(at(60, 60), kBlack, 0));  // clear corners stay clear
    }
}

TEST_F(TurnedCopyTest, TakesTheQuadsColourOpacityAndBlend) {
    TexturedQuad quad = quadOf(*m_texture);
    quad.color = {255, 0, 0, 128};
    draw(quad, turnedAt(30));
    ASSERT_EQ(m_renderer->frameCounts().turnedCopies, 1);
    // The two sample points are the quadrant middles (16, -16) and (16, 16), turned clockwise.
    // White times the red tint is red, and 128 / 255 of it over black gives 128.
    const float cs = std::cos(degreesToRadians(30.0f)), sn = std::sin(degreesToRadians(30.0f));
    // The white quadrant, tinted red at half opacity over black.
    EXPECT_TRUE(nearColour(at(16 * cs - 16 * sn, -16 * sn - 16 * cs), {128, 0, 0, 255}, 4));
    // The green one loses its green to the tint.
    EXPECT_TRUE(nearColour(at(16 * cs + 16 * sn, -16 * sn + 16 * cs), kBlack, 4));
}

TEST_F(TurnedCopyTest, NewPixelsAreDrawnNotTheOldTurnedPicture) {
    const TexturedQuad quad = quadOf(*m_texture);
    const float cs = std::cos(degreesToRadians(30.0f)), sn = std::sin(degreesToRadians(30.0f));
    const Vec2 inWhite{16 * cs - 16 * sn, -16 * sn - 16 * cs};
    draw(quad, turnedAt(30));
    EXPECT_TRUE(nearColour(at(inWhite.x, inWhite.y), kWhite, 8));
    // Same texture object, new contents: a turned picture kept from the first draw would now be
    // out of date and show white at this point.
    m_texture->setPixels(makePicture(32, 32, [](int, int) { return kGreen; }));
    draw(quad, turnedAt(30));
    // Without this, a fallback to triangles would give green too and hide a stale turned picture.
    ASSERT_EQ(m_renderer->frameCounts().turnedCopies, 1);
    EXPECT_TRUE(nearColour(at(inWhite.x, inWhite.y), kGreen, 2));
    EXPECT_TRUE(nearColour(at(0, 0), kGreen, 2));
}

TEST(TurnedCopyOnTriangleDrivers, EveryQuadStaysTriangles) {
    // A GPU driver draws everything as triangles, turned or not; it needs no turned pictures.
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's GL driver leaks at exit from a library it has unloaded by then, which no
    // suppression can name; the default build runs this.
    GTEST_SKIP() << "the GL driver's own leaks would fail the leak check";
#endif
    // The override priority beats an environment setting, so the test asks for the offscreen
    // driver whatever the machine prefers.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::unique_ptr<SdlRenderer> renderer =
        SdlRenderer::createHeadless(kFrame, kFrame, "opengles2");
    // Reset before the skip below can return, so that the hint does not reach later tests.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!renderer) GTEST_SKIP() << "no opengles2 driver under the offscreen video driver here";
    RefPtr<Texture2D> texture = quadrantTexture();
    renderer->beginFrame(kBlack);
    renderer->drawQuad(quadOf(*texture), turnedAt(30));
    renderer->endFrame();
    EXPECT_EQ(renderer->frameCounts().turnedCopies, 0);
    EXPECT_EQ(renderer->frameCounts().geometry, 1);
    texture = nullptr;
}
