/*
 * Checks bitmap font labels from font text to pixels: layout and sprite reuse, tinting, and the
 * reporting of bad input. The fixture writes a small font and its page image into a temporary
 * resource root, and the tests compare sprite rectangles, positions and drawn pixels with numbers
 * worked out from that font. Page coordinates run down from the top, while label positions run up
 * from the bottom, so vertical offsets are flipped. Font and texture caches outlive a test and are
 * emptied by the fixture.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BMFontCache.h"
#include "engine/text/LabelBMFont.h"
#include "support/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// 'A' (white, 8 x 10) and 'B' (green, 10 x 16) on one 32 x 16 page; line height 20.
const char* kFont =
    "info face=\"Test\" size=16\n"
    "common lineHeight=20 base=16 scaleW=32 scaleH=16 pages=1\n"
    "page id=0 file=\"page.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=4 xadvance=10 page=0\n"
    "char id=66 x=10 y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=12 page=0\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

// Returns void because ASSERT_EQ can only be used in a function that returns nothing.
void writePage(const fs::path& path) {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 0, 0, 0, 0));
    SDL_Rect a{0, 0, 8, 10}, b{10, 0, 10, 16};
    SDL_FillRect(page, &a, SDL_MapRGBA(page->format, 255, 255, 255, 255));
    SDL_FillRect(page, &b, SDL_MapRGBA(page->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(page, path.c_str()), 0);
    SDL_FreeSurface(page);
}

class LabelBMFontTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pelorin-bmfont-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        fs::create_directories(m_dir / "fonts");
        std::ofstream(m_dir / "fonts/test.fnt") << kFont;
        std::ofstream(m_dir / "fonts/broken.fnt") << "common lineHeight=oops\n";
        writePage(m_dir / "fonts/page.png");
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(m_dir.string());
        BMFontCache::getInstance()->purge();
    }
    void TearDown() override {
        BMFontCache::getInstance()->purge();
        // The page is cached under its path relative to the root, which is the same in each test
        // although the folder differs, so it has to be dropped here.
        TextureCache::getInstance()->removeTextureForKey("fonts/page.png");
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
        Director::getInstance()->reset();
        fs::remove_all(m_dir);
    }

    fs::path m_dir;
    std::string m_savedRoot;
};

}  // namespace

TEST_F(LabelBMFontTest, OneSpritePerCharacterCutFromThePage) {
    auto label = LabelBMFont::create("AB", "fonts/test.fnt");
    // Width is the advance of 'A', the kerning and the advance of 'B': 10 - 2 + 12 = 20. Height is
    // one line.
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    ASSERT_EQ(label->getCharacterCount(), 2u);
    Sprite* a = label->getCharacterSprite(0);
    Sprite* b = label->getCharacterSprite(1);
    EXPECT_EQ(label->getChildByTag(1), b);
    EXPECT_EQ(a->getTextureRect(), Rect(0, 0, 8, 10));
    EXPECT_EQ(b->getTextureRect(), Rect(10, 0, 10, 16));
    // The bottom edge of 'A' is line height less yoffset less glyph height, 20 - 4 - 10 = 6, and
    // half of 10 brings the centre to 11. For 'B' it is 20 - 0 - 16 = 4, plus 8 gives 12.
    EXPECT_EQ(a->getPosition(), Vec2(5, 11));   // bottom-left (1, 6) + half its size
    EXPECT_EQ(b->getPosition(), Vec2(13, 12));  // kerned to 8, top of the line
    EXPECT_EQ(a->getTexture(), b->getTexture());

    // Fewer characters hide the spare sprite; more bring it back rather than making a new one.
    label->setString("B");
    // Sprites belong to positions in the string, not to letters: 'B' now uses sprite 0, and `b`,
    // which is sprite 1, is the spare.
    EXPECT_EQ(label->getCharacterCount(), 1u);
    EXPECT_FALSE(b->isVisible());
    label->setString("BA");
    EXPECT_EQ(label->getChildrenCount(), 2u);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(label->getCharacterSprite(1)->getTextureRect(), Rect(0, 0, 8, 10));

    // 'B' and the space advance 12 + 6 = 18, already past 15, so 'A' starts a second line and the
    // height becomes 2 * 20.
    label->setWidth(15);  // "B A": wraps after the space
    label->setString("B A");
    EXPECT_EQ(label->getContentSize(), Size(15, 40));
    label->setAlignment(TextHAlignment::Right);
    // The space gets no sprite, so 'A' is number 1. Its advance of 10 ends at the right edge, 15,
    // which starts it at 5; xoffset 1 and half its width, 4, give 10.
    EXPECT_EQ(label->getCharacterSprite(1)->getPosition(), Vec2(15 - 10 + 1 + 4, 11));
}

TEST_F(LabelBMFontTest, DrawsWithTheLabelsColourAndOpacity) {
    auto renderer = SdlRenderer::createHeadless(32, 32);
    auto label = LabelBMFont::create("AB", "fonts/test.fnt");
    label->setPosition(10, 10);  // content (0..20, 0..20) on the frame
    // Draws a whole new frame for each reading, so a pixel shows the label's present colour and
    // opacity and nothing from earlier frames.
    auto drawn = [&](int x, int y) {
        renderer->beginFrame({0, 0, 0, 255});
        label->visit(*renderer, AffineTransform::identity());
        renderer->endFrame();
        return renderer->readPixel(x, y);
    };
    EXPECT_EQ(drawn(4, 10), (Color4B{255, 255, 255, 255}));  // inside 'A'
    EXPECT_EQ(drawn(13, 12), (Color4B{0, 255, 0, 255}));     // inside 'B'
    EXPECT_EQ(drawn(4, 2), (Color4B{0, 0, 0, 255}));         // below 'A'
    label->setColor({255, 0, 0});
    EXPECT_EQ(drawn(4, 10), (Color4B{255, 0, 0, 255}));
    // The label's colour multiplies the page's: green times red leaves no channel lit, so 'B' is
    // as black as the background.
    EXPECT_EQ(drawn(13, 12), (Color4B{0, 0, 0, 255}));
    label->setColor({255, 255, 255});
    label->setOpacity(0);
    EXPECT_EQ(drawn(4, 10), (Color4B{0, 0, 0, 255}));
}

TEST_F(LabelBMFontTest, BadFontsAndMissingCharactersAreReportedOnce) {
    struct Case {
        const char* file;
        const char* text;
        size_t characters;
    };
    // The font has no glyph for the two-byte character, so only the two 'A's count. The literal is
    // split because 'A' is a hex digit and would otherwise be read as part of the \xb1 escape.
    for (const Case& c : {Case{"fonts/none.fnt", "AB", 0}, Case{"fonts/broken.fnt", "AB", 0},
                          Case{"fonts/test.fnt",
                               "A\xc3\xb1"
                               "A\xc3\xb1",
                               2}}) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        auto label = LabelBMFont::create(c.text, c.file);
        auto again = LabelBMFont::create(c.text, c.file);
        // Adds the missing character once more, which must not raise the number of warnings.
        label->setString(std::string(c.text) + "\xc3\xb1");
        EXPECT_EQ(label->getCharacterCount(), c.characters);
        EXPECT_EQ(log.countAtLeast(LogLevel::Warning), c.characters ? 2u : 1u);  // once per label
        EXPECT_EQ(log.countContaining(c.file), log.lines().size());
    }
}
