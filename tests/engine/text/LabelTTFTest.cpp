/*
 * Checks labels drawn from TrueType fonts: their size, where the ink lands, when the text is
 * rendered again, and what odd fonts, sizes and boxes lead to. Render counts show whether a setter
 * or a draw caused new work, and the texture's pixel size is compared with the content size in
 * points to check sharpness. The Director supplies the pixel density, so the fixture resets it
 * after each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/FontCache.h"
#include "engine/text/LabelTTF.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class LabelTTFTest : public testing::Test {
protected:
    void TearDown() override { Director::getInstance()->reset(); }

    // Columns of the frame with any lit pixel after drawing `label` centred in it.
    static std::pair<int, int> inkColumns(LabelTTF& label) {
        auto renderer = SdlRenderer::createHeadless(240, 80);
        label.setPosition(120, 40);
        renderer->beginFrame({0, 0, 0, 255});
        label.visit(*renderer, AffineTransform::identity());
        renderer->endFrame();
        int first = -1, last = -1;
        for (int x = 0; x < 240; ++x)
            for (int y = 0; y < 80; ++y)
                if (renderer->readPixel(x, y).r > 64) {
                    // One lit pixel settles a column, hence the break below. A frame without ink
                    // gives {-1, -1}. The threshold of 64 passes over the faintest smoothed edges.
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
};

}  // namespace

TEST_F(LabelTTFTest, SizesItselfToTheTextOrItsBox) {
    auto line = LabelTTF::create("Hola", "DejaVuSans", 20);
    const Size one = line->getContentSize();
    EXPECT_GT(one.width, 20);
    EXPECT_GT(one.height, 15);
    EXPECT_LT(one.height, 30);

    // With both dimensions set, the label takes the size of its box whatever the text measures.
    auto box = LabelTTF::create("Hola", "DejaVuSans", 20, {150, 90}, TextHAlignment::Center);
    EXPECT_EQ(box->getContentSize(), Size(150, 90));

    // Word wrap at the box width: three lines of this text, the height grows with them.
    auto wrapped =
        LabelTTF::create("Tres palabras largas", "DejaVuSans", 20, {90, 0}, TextHAlignment::Left);
    EXPECT_EQ(wrapped->getContentSize().width, 90);
    EXPECT_EQ(wrapped->getContentSize().height, 3 * one.height);
    // Zero dimensions take the box away, so the same text goes back to a single line.
    wrapped->setDimensions({0, 0});
    EXPECT_EQ(wrapped->getContentSize().height, one.height);
}

TEST_F(LabelTTFTest, AlignmentMovesTheInk) {
    auto label = LabelTTF::create("ñandú", "DejaVuSans", 24, {200, 60}, TextHAlignment::Left,
                                  TextVAlignment::Center);
    const auto [leftStart, leftEnd] = inkColumns(*label);
    label->setHorizontalAlignment(TextHAlignment::Right);
    const auto [rightStart, rightEnd] = inkColumns(*label);
    label->setHorizontalAlignment(TextHAlignment::Center);
    const auto [centreStart, centreEnd] = inkColumns(*label);
    // Without ink leftStart would be -1 and would pass the "less than 25" check below, so this is
    // ruled out first.
    ASSERT_GE(leftStart, 0);
    // The box spans columns 20..219 of the frame.
    EXPECT_LT(leftStart, 25);
    EXPECT_GT(rightEnd, 214);
    // The box is centred on x = 120, so the middle of the ink should be there too. The last check
    // then makes sure the text was moved and not stretched or cut.
    EXPECT_NEAR((centreStart + centreEnd) / 2.0, 120, 3);
    EXPECT_NEAR(leftEnd - leftStart, rightEnd - rightStart, 1);
}

TEST_F(LabelTTFTest, DrawsOnlyWhenSomethingChanges) {
    auto label = LabelTTF::create("Monedas: 10", "DejaVuSans", 36);
    // Creating the label renders it once. Setting values it already has, as below, must leave the
    // count alone.
    EXPECT_EQ(label->getRenderCount(), 1);
    label->setString("Monedas: 10");
    label->setFontSize(36);
    label->setFontName("DejaVuSans");
    label->setHorizontalAlignment(TextHAlignment::Left);
    EXPECT_EQ(label->getRenderCount(), 1);

    auto renderer = SdlRenderer::createHeadless(64, 64);
    // Drawing reuses the texture as long as the pixel density stays the same.
    for (int frame = 0; frame < 3; ++frame) label->visit(*renderer, AffineTransform::identity());
    EXPECT_EQ(label->getRenderCount(), 1);

    label->setString("Monedas: 11");
    EXPECT_EQ(label->getRenderCount(), 2);
    label->setFontSize(20);
    EXPECT_EQ(label->getRenderCount(), 3);
}

TEST_F(LabelTTFTest, DrawsAtTheWindowsPixelDensity) {
    auto label = LabelTTF::create("Hola", "DejaVuSans", 20);
    const Size points = label->getContentSize();
    // At the starting density one point is one pixel.
    EXPECT_EQ(label->getTexture()->getContentSizeInPixels(), points);

    // The design drawn twice as large: same size in points, twice the pixels.
    Director::getInstance()->setFrameSize({1024, 768});
    // 1024 / 512 and 768 / 384 are both 2, so the density doubles equally on both axes.
    Director::getInstance()->setDesignResolutionSize(512, 384, ResolutionPolicy::ExactFit);
    auto sharp = LabelTTF::create("Hola", "DejaVuSans", 20);
    EXPECT_NEAR(sharp->getContentSize().width, points.width, 1);
    EXPECT_NEAR(sharp->getContentSize().height, points.height, 1);
    // The tolerances leave room for font metrics being rounded separately at the two sizes.
    EXPECT_NEAR(sharp->getTexture()->getPixelsHigh(), 2 * points.height, 2);

    // A label made before the change catches up when it is next drawn.
    auto renderer = SdlRenderer::createHeadless(64, 64);
    label->visit(*renderer, AffineTransform::identity());
    // One render came from create and the second from this draw, which noticed the new density.
    EXPECT_EQ(label->getRenderCount(), 2);
    EXPECT_EQ(label->getTexture()->getPixelsHigh(), sharp->getTexture()->getPixelsHigh());
}

TEST_F(LabelTTFTest, MissingFontFallsBackWithOneLogLine) {
    FontCache::getInstance()->purge();
    LogCapture log;
    // Uses the default font by its own name, so an equal size below shows that the lost font was
    // replaced by it.
    auto reference = LabelTTF::create("Hola", FontCache::kDefaultFont, 20);
    auto first = LabelTTF::create("Hola", "Fuente Perdida", 20);
    auto second = LabelTTF::create("Adiós", "Fuente Perdida", 20);
    EXPECT_EQ(first->getContentSize(), reference->getContentSize());
    EXPECT_NE(second->getTexture(), nullptr);
    EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 1u);
    EXPECT_EQ(log.countContaining("Fuente Perdida"), 1u);
}

TEST_F(LabelTTFTest, BadSizesGiveASmallOrEmptyLabelNotACrash) {
    struct Case {
        const char* name;
        float fontSize;
        Size dimensions;
        bool drawn;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Bad font sizes still give a texture, at most 2048 pixels high: 1e9 is cut down rather than
    // refused. A box 1e9 wide gives no texture and one warning, and a NaN box counts as none.
    for (const Case& c :
         {Case{"NaN size", nan, {}, true}, Case{"negative size", -5, {}, true},
          Case{"enormous size", 1e9f, {}, true}, Case{"enormous box", 20, {1e9f, 10}, false},
          Case{"NaN box is no box", 20, {nan, nan}, true}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto label = LabelTTF::create("Hola", "DejaVuSans", c.fontSize, c.dimensions,
                                      TextHAlignment::Center);
        EXPECT_EQ(label->getTexture() != nullptr, c.drawn);
        if (c.drawn) {
            EXPECT_LE(label->getTexture()->getPixelsHigh(), 2048);
        } else {
            EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 1u);
        }
    }
}
