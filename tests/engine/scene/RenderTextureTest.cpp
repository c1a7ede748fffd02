/*
 * Draws coloured squares into a RenderTexture and reads single pixels back to see where they
 * landed. The fixture hands a headless 64x64 renderer to the director, and taking it away again
 * makes begin() fail. What readPixel sees depends on the moment: between begin() and end() it is
 * the texture, otherwise the frame. The position of each read relative to end() is therefore part
 * of the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class RenderTextureTest : public testing::Test {
protected:
    void SetUp() override {
        m_renderer = SdlRenderer::createHeadless(64, 64);
        ASSERT_TRUE(m_renderer);
        Director::getInstance()->setRenderer(m_renderer.get());
    }
    void TearDown() override {
        // The director was given a plain pointer, so it must let go before the fixture destroys
        // the renderer it owns.
        Director::getInstance()->setRenderer(nullptr);
        Director::getInstance()->reset();
    }
    static RefPtr<LayerColor> square(Color4B color, float x, float y, float size) {
        auto layer = LayerColor::create(color, size, size);
        layer->setPosition(x, y);
        return layer;
    }

    std::unique_ptr<SdlRenderer> m_renderer;
};

}  // namespace

TEST_F(RenderTextureTest, DrawsNodesInItsOwnPointsAndItsSpriteShowsThem) {
    auto target = RenderTexture::create(32, 16);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->getTexture()->getContentSizeInPixels(), Size(32, 16));

    m_renderer->beginFrame(kBlack);
    ASSERT_TRUE(target->beginWithClear(Color4F::from(kRed)));
    target->drawNode(*square(kGreen, 0, 0, 8));
    // Half of it hangs over the right edge: only the inside half lands.
    target->drawNode(*square(kBlue, 28, 8, 8));
    EXPECT_EQ(m_renderer->readPixel(1, 1), kGreen);
    EXPECT_EQ(m_renderer->readPixel(12, 12), kRed);
    EXPECT_EQ(m_renderer->readPixel(30, 10), kBlue);
    target->end();
    // Nothing went into the frame.
    EXPECT_EQ(m_renderer->readPixel(1, 1), kBlack);
    // Where the overhanging half of the blue square would show if it had spilled into the frame.
    EXPECT_EQ(m_renderer->readPixel(33, 10), kBlack);

    // The sprite is centred on the node: the picture covers frame (8..40, 24..40).
    target->setPosition(24, 32);
    // The picture's corner is now at (8, 24), so texture pixel (30, 10) is expected at frame (38,
    // 34).
    target->visit(*m_renderer, AffineTransform::identity());
    m_renderer->endFrame();
    EXPECT_EQ(m_renderer->readPixel(9, 25), kGreen);  // bottom-left stays bottom-left
    EXPECT_EQ(m_renderer->readPixel(20, 36), kRed);
    EXPECT_EQ(m_renderer->readPixel(38, 34), kBlue);
    EXPECT_EQ(m_renderer->readPixel(41, 34), kBlack);
    EXPECT_EQ(m_renderer->readPixel(20, 41), kBlack);
}

TEST_F(RenderTextureTest, KeepsWhatWasDrawnUntilCleared) {
    auto target = RenderTexture::create(8, 8);
    ASSERT_TRUE(target->begin());
    EXPECT_EQ(m_renderer->readPixel(4, 4), (Color4B{0, 0, 0, 0}));  // starts transparent
    target->drawNode(*square(kGreen, 0, 0, 4));
    target->end();
    ASSERT_TRUE(target->begin());
    EXPECT_EQ(m_renderer->readPixel(1, 1), kGreen);
    target->end();
    // Called outside begin() and end(), clear() has to open the target and close it again by
    // itself.
    target->clear(Color4F::from(kBlue));
    EXPECT_FALSE(target->isDrawing());
    ASSERT_TRUE(target->begin());
    EXPECT_EQ(m_renderer->readPixel(1, 1), kBlue);
    target->end();
}

TEST_F(RenderTextureTest, WithoutARendererNothingIsDrawnAndItSaysSoOnce) {
    Director::getInstance()->setRenderer(nullptr);
    LogCapture log;
    auto target = RenderTexture::create(8, 8);
    EXPECT_FALSE(target->begin());
    // After the failed begin() these calls must do nothing, and all five together may log only one
    // warning.
    target->drawNode(*square(kGreen, 0, 0, 4));
    target->clear(Color4F::from(kBlue));
    target->end();
    EXPECT_FALSE(target->beginWithClear(Color4F::from(kRed)));
    EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 1u);

    // Sizes that are zero or negative give no object. These come after the count, so anything they
    // log does not disturb it.
    EXPECT_FALSE(RenderTexture::create(0, 8));
    EXPECT_FALSE(RenderTexture::create(8, -1));
}
