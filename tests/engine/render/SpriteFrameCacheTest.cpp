/*
 * Loads sprite sheets from a temporary resource root and checks the frames and textures that reach
 * SpriteFrameCache and TextureCache. The tests load sheets through the cache, then look frames up
 * by name and compare their geometry, texture or identity. Both caches, FileUtils and Director are
 * shared by the whole process, so the fixture must undo what it and the tests change in them.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void writePicture(const fs::path& path, int width, int height) {
    fs::create_directories(path.parent_path());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0);
    SDL_FreeSurface(surface);
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Describes one 4x4 frame, x.png, in format 2. An empty name leaves the textureFileName key out
// altogether, which makes the cache fall back on the sheet's own name.
std::string sheetNaming(const std::string& textureFileName) {
    return "<plist><dict><key>frames</key><dict><key>x.png</key><dict><key>frame</key>"
           "<string>{{0,0},{4,4}}</string></dict></dict><key>metadata</key><dict>"
           "<key>format</key><integer>2</integer>" +
           (textureFileName.empty()
                ? std::string()
                : "<key>textureFileName</key><string>" + textureFileName + "</string>") +
           "</dict></dict></plist>";
}

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable array rather than a
        // string literal.
        char pattern[] = "/tmp/pelorin-sheets-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        fs::create_directories(m_dir / "sheets");
        fs::copy_file(fs::path(PELORIN_SOURCE_DIR) / "tests/engine/render/fixtures/hero.plist",
                      m_dir / "sheets/hero.plist");
        writePicture(m_dir / "sheets/hero.png", 32, 16);
        // Read before it is replaced, so that TearDown can put the earlier root back.
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(m_dir.string());
    }
    void TearDown() override {
        // Frames go before textures: a texture that only its frames held counts as unused once
        // they are gone. A sheet left loaded would not be read again when the next test asks for
        // the same path.
        cache()->removeSpriteFrames();
        TextureCache::getInstance()->removeUnusedTextures();
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
        // One test sets this to 2; left so, it would halve the rects and offsets other tests
        // expect.
        Director::getInstance()->setContentScaleFactor(1);
        fs::remove_all(m_dir);
    }
    static SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }

    fs::path m_dir;
    std::string m_savedRoot;
};

TEST_F(SpriteFrameCacheTest, LoadsASheetWithItsTextureBesideIt) {
    LogCapture log;
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/hero.plist"));
    EXPECT_EQ(cache()->spriteFrameCount(), 2u);
    Texture2D* texture = TextureCache::getInstance()->textureForKey("sheets/hero.png");
    ASSERT_NE(texture, nullptr);

    SpriteFrame* idle = cache()->spriteFrameByName("idle.png");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->getTexture(), texture);
    EXPECT_EQ(idle->getRect(), Rect(0, 0, 16, 16));
    EXPECT_FALSE(idle->isRotated());

    SpriteFrame* run = cache()->spriteFrameByName("run.png");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->getTexture(), texture);
    EXPECT_EQ(run->getRect(), Rect(16, 0, 8, 16));
    EXPECT_TRUE(run->isRotated());
    EXPECT_EQ(run->getOffset(), Vec2(1, -2));
    EXPECT_EQ(run->getOriginalSize(), Size(12, 20));
    EXPECT_TRUE(log.lines().empty());

    // A sprite shows the trimmed picture inside the untrimmed box, moved by the offset.
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(run);
    EXPECT_EQ(sprite->getContentSize(), Size(12, 20));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    // The trimmed 8x16 picture is centred in the 12x20 box, then moved by (1, -2): x is 2 + 1 = 3
    // and y is 2 - 2 = 0.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2((12 - 8) / 2 + 1, (20 - 16) / 2 - 2));
    EXPECT_TRUE(sprite->isFrameDisplayed(run));

    // A loaded sheet is not read again, even when the file has gone.
    fs::remove(m_dir / "sheets/hero.plist");
    EXPECT_TRUE(cache()->addSpriteFramesWithFile("sheets/hero.plist"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SpriteFrameCacheTest, SheetPixelsBecomePointsByTheContentScale) {
    Director::getInstance()->setContentScaleFactor(2);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/hero.plist"));
    SpriteFrame* run = cache()->spriteFrameByName("run.png");
    ASSERT_NE(run, nullptr);
    // Points are pixels divided by the scale: (16, 0, 8, 16) / 2 is (8, 0, 4, 8), while
    // getRectInPixels keeps the sheet's numbers.
    EXPECT_EQ(run->getRect(), Rect(8, 0, 4, 8));
    EXPECT_EQ(run->getRectInPixels(), Rect(16, 0, 8, 16));
    EXPECT_EQ(run->getOffset(), Vec2(0.5f, -1));
    EXPECT_EQ(run->getOriginalSize(), Size(6, 10));
}

TEST_F(SpriteFrameCacheTest, TextureNamesResolveBesideTheSheet) {
    writeText(m_dir / "sheets/plain.plist", sheetNaming(""));
    writePicture(m_dir / "sheets/plain.png", 4, 4);
    writeText(m_dir / "sheets/deep/named.plist", sheetNaming("art.png"));
    writePicture(m_dir / "sheets/deep/art.png", 4, 4);
    writeText(m_dir / "sheets/given.plist", sheetNaming("nowhere.png"));
    LogCapture log;
    // All three sheets call their frame x.png, so a later load replaces the earlier entry and each
    // lookup sees the newest sheet.
    EXPECT_TRUE(cache()->addSpriteFramesWithFile("sheets/plain.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("x.png")->getTexture(),
              TextureCache::getInstance()->textureForKey("sheets/plain.png"));
    EXPECT_TRUE(cache()->addSpriteFramesWithFile("sheets/deep/named.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("x.png")->getTexture(),
              TextureCache::getInstance()->textureForKey("sheets/deep/art.png"));
    // A texture path given by the caller wins over the sheet's own: nowhere.png is never written,
    // yet nothing is logged about it.
    EXPECT_TRUE(cache()->addSpriteFramesWithFile("sheets/given.plist", "sheets/plain.png"));
    EXPECT_EQ(cache()->spriteFrameByName("x.png")->getTexture(),
              TextureCache::getInstance()->textureForKey("sheets/plain.png"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SpriteFrameCacheTest, BadSheetsAndTexturesAddNothingAndSayWhy) {
    writeText(m_dir / "sheets/up.plist", sheetNaming("../hero.png"));
    writeText(m_dir / "sheets/abs.plist", sheetNaming("/etc/hero.png"));
    writeText(m_dir / "sheets/gone.plist", sheetNaming("gone.png"));
    writeText(m_dir / "sheets/broken.plist", "<plist><dict><key>frames</key>");
    writeText(m_dir / "sheets/list.plist", "<plist><array/></plist>");
    LogCapture log;
    // In turn: a texture name climbing out with .., an absolute one, a picture that is not there,
    // cut-off XML, a sheet that is not there, a sheet path outside the root, and a plist whose top
    // is an array.
    for (const char* plist :
         {"sheets/up.plist", "sheets/abs.plist", "sheets/gone.plist", "sheets/broken.plist",
          "sheets/missing.plist", "../hero.plist", "sheets/list.plist"}) {
        SCOPED_TRACE(plist);
        log.clear();
        EXPECT_FALSE(cache()->addSpriteFramesWithFile(plist));
        EXPECT_EQ(cache()->spriteFrameCount(), 0u);
        // The total is only a minimum, but the sheet's path must appear in exactly one line.
        EXPECT_GE(log.lines().size(), 1u);
        EXPECT_EQ(log.countContaining(plist), 1u);
    }
}

TEST_F(SpriteFrameCacheTest, MissingFramesLogAndGiveNull) {
    LogCapture log;
    EXPECT_EQ(cache()->spriteFrameByName("nope.png"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("nope.png"), std::string::npos);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetSparesFramesThatReplacedItsOwn) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheets/hero.plist"));
    RefPtr<SpriteFrame> replacement = SpriteFrame::createWithTexture(
        cache()->spriteFrameByName("idle.png")->getTexture(), Rect(0, 0, 1, 1));
    cache()->addSpriteFrame(replacement.get(), "idle.png");

    // Removal goes by the frame object, not the name alone: idle.png now leads to the replacement,
    // so it stays, while run.png still leads to the sheet's own frame and goes.
    cache()->removeSpriteFramesFromFile("sheets/hero.plist");
    EXPECT_FALSE(cache()->hasSpriteFrame("run.png"));
    EXPECT_EQ(cache()->spriteFrameByName("idle.png"), replacement.get());

    cache()->removeSpriteFrameByName("idle.png");
    EXPECT_EQ(cache()->spriteFrameCount(), 0u);
    // Removed, the sheet loads anew.
    EXPECT_TRUE(cache()->addSpriteFramesWithFile("sheets/hero.plist"));
    EXPECT_TRUE(cache()->hasSpriteFrame("run.png"));
}

TEST_F(SpriteFrameCacheTest, UnusedFramesGoAliasesCountAsTheCachesOwn) {
    RefPtr<Texture2D> texture = Texture2D::createWithSurface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile("sheets/hero.plist");
    ASSERT_TRUE(cache()->addSpriteFramesWithDictionary(sheet, texture.get(), "hero"));
    writeText(m_dir / "aliased.plist",
              "<plist><dict><key>frames</key><dict><key>a.png</key><dict>"
              "<key>textureRect</key><string>{{0,0},{2,2}}</string><key>aliases</key><array>"
              "<string>b.png</string></array></dict></dict><key>metadata</key><dict>"
              "<key>format</key><integer>3</integer></dict></dict></plist>");
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("aliased.plist", texture.get()));
    // An alias is a second entry for one frame object, so that frame is held twice by the cache
    // itself.
    EXPECT_EQ(cache()->spriteFrameByName("a.png"), cache()->spriteFrameByName("b.png"));

    RefPtr<SpriteFrame> held = cache()->spriteFrameByName("run.png");
    // Four entries stand here: idle.png, run.png, a.png and b.png. The shared frame has two
    // references, both the cache's, and must still count as unused; only run.png is held from
    // outside.
    cache()->removeUnusedSpriteFrames();
    EXPECT_EQ(cache()->spriteFrameCount(), 1u);
    EXPECT_EQ(cache()->spriteFrameByName("run.png"), held.get());
}

}  // namespace
