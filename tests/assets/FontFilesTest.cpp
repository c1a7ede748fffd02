/*
 * Checks the shipped fonts in three ways: the bitmap fonts' data and page pixels, the faces that
 * font names resolve to, and how both kinds of label draw the same text. The fixture points the
 * shared file, font and texture singletons at the shipped resources for each test, then restores
 * the old root. The helpers turn glyph rectangles and drawn frames into whole-pixel boxes, so the
 * tests compare plain integers. The last test measures each label's ink in a headless renderer,
 * then draws all the labels together into one picture.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BMFontCache.h"
#include "engine/text/BMFontReader.h"
#include "engine/text/FontCache.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/Utf8.h"
#include "support/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Spelled as UTF-8 bytes. A hex escape swallows any hex digit after it, so a letter from a to f or
// a digit right after one would need the literal split.
const char* const kSample =
    "\xc2\xa1Hola, se\xc3\xb1orita! \xc2\xbfQu\xc3\xa9 tal? "
    "\xc3\x81\xc3\x89\xc3\x8d\xc3\x93\xc3\x9a\xc3\x91";

// Each bitmap font and the TrueType font it is drawn from: the same face, so at the same pixel
// size both kinds of label must draw the same text alike.
struct BitmapFont {
    const char* fnt;
    const char* face;  // the "info face" the file names
    const char* ttf;
};
const BitmapFont kBitmapFonts[] = {
    {"achname.fnt", "fonth", "fonth.ttf"},
    {"achdesc.fnt", "corbel", "corbel.ttf"},
    {"fonth_small.fnt", "fonth", "fonth.ttf"},
    {"corbel_small.fnt", "corbel", "corbel.ttf"},
};

std::string codePoint(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// Gives 32 to 126 and 160 to 255, 191 code points, leaving out the control codes from 127 to 159.
std::vector<char32_t> latin1Printable() {
    std::vector<char32_t> set;
    for (char32_t c = 32; c <= 255; ++c)
        if (c <= 126 || c >= 160) set.push_back(c);
    return set;
}

// The characters the game's string tables use, beyond the controls between their lines.
std::u32string charactersOfTheStringTables() {
    std::u32string used;
    for (const char* table :
         {"localization.plist", "localizationachievements.plist", "localizationscript.plist"}) {
        // The whole file is decoded, not just its strings, so characters of its markup count too.
        // The search keeps one copy of each, in order of first appearance.
        for (char32_t c : decodeUtf8(FileUtils::getInstance()->getStringFromFile(table)))
            if (c >= 32 && used.find(c) == std::u32string::npos) used.push_back(c);
    }
    return used;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Returns null when either the load or the conversion fails, so callers must test it. RGBA32 fixes
// the byte order as red, green, blue, alpha on any machine, which pixelAt relies on.
Picture loadRgba(const fs::path& path) {
    Picture loaded(IMG_Load(path.c_str()));
    if (!loaded) return loaded;
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Needs a surface from loadRgba and a point inside it, as nothing is checked here. Rows are
// stepped by pitch because a row may be padded beyond four bytes per pixel.
const uint8_t* pixelAt(const SDL_Surface& s, int x, int y) {
    return static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4;
}

// The round trip through an integer rejects fractions. A power of two has a single bit set: 256 &
// 255 is 0, while 384 & 383 is 256.
bool isPowerOfTwo(float v) {
    const auto n = static_cast<unsigned>(v);
    return static_cast<float>(n) == v && n > 0 && (n & (n - 1)) == 0;
}

// Rectangle of page pixels, as whole numbers.
struct Box {
    int left, top, right, bottom;  // right and bottom exclusive
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The casts drop fractions, so the result is exact only for rectangles on whole pixels.
Box boxOf(const Rect& r) {
    return {static_cast<int>(r.origin.x), static_cast<int>(r.origin.y),
            static_cast<int>(r.origin.x + r.size.width),
            static_cast<int>(r.origin.y + r.size.height)};
}

// Fewer than `gap` clear pixels between the two boxes, horizontally and vertically.
bool tooClose(const Box& a, const Box& b, int gap) {
    // Boxes must be near on both axes to count. With a gap of 2, a box ending at 10 is too close
    // to one starting at 11, but not to one starting at 12.
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap &&
           b.top < a.bottom + gap;
}

// The shipped resource folder, with the text caches cleared around each test so nothing read
// from another root is reused.
class FontFilesTest : public testing::Test {
protected:
    void SetUp() override {
        // Must be read before the next line replaces it, since TearDown puts this value back.
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(PELORIN_RESOURCES_DIR);
        clearCaches();
    }
    void TearDown() override {
        // Drops the fonts and textures loaded from this root, so that a later test using another
        // root does not get them.
        clearCaches();
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
        Director::getInstance()->reset();
    }
    static void clearCaches() {
        BMFontCache::getInstance()->purge();
        FontCache::getInstance()->purge();
        TextureCache::getInstance()->removeAllTextures();
    }
    static fs::path resource(const std::string& name) {
        return fs::path(PELORIN_RESOURCES_DIR) / name;
    }

    std::string m_savedRoot;
};

// Where a frame differs from its black background: the ink of what was drawn on it.
Box inkOf(SdlRenderer& renderer, int width, int height) {
    // Starts inside out, so the first inked pixel sets all four sides. A fully black frame leaves
    // it that way, and empty() is then true.
    Box ink{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = renderer.readPixel(x, y);
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

// The ink of one label drawn alone, its bottom-left corner at (10, 10), in the bottom `rows`
// rows of the frame.
Box inkOfLabel(SdlRenderer& renderer, Node& label, int rows) {
    // The anchor stays at the corner after the call. The contact sheet depends on that, as it sets
    // only positions.
    label.setAnchorPoint({0, 0});
    label.setPosition(10, 10);
    renderer.beginFrame({0, 0, 0, 255});
    label.visit(renderer, AffineTransform::identity());
    // Read while the frame is still open. Ink above the first `rows` rows is not seen, so a label
    // must fit in them with its 10-point offset.
    Box ink = inkOf(renderer, static_cast<int>(renderer.outputSize().width), rows);
    renderer.endFrame();
    return ink;
}

}  // namespace

TEST_F(FontFilesTest, BitmapFontsCoverLatin1OnOnePowerOfTwoPage) {
    const std::u32string used = charactersOfTheStringTables();
    for (const BitmapFont& f : kBitmapFonts) {
        SCOPED_TRACE(f.fnt);
        // A fresh capture for each font, so a warning is counted against the font that caused it.
        LogCapture log;
        const BMFontData font =
            BMFontReader::parse(FileUtils::getInstance()->getStringFromFile(f.fnt), f.fnt);
        // A failed ASSERT leaves the whole test, so the fonts after this one go unchecked, whereas
        // a failed EXPECT lets the loop go on.
        ASSERT_FALSE(font.empty());
        EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 0u);
        EXPECT_EQ(font.face, f.face);
        EXPECT_GT(font.lineHeight, font.base);
        for (char32_t c : latin1Printable()) EXPECT_NE(font.glyph(c), nullptr) << codePoint(c);
        for (char32_t c : used) EXPECT_NE(font.glyph(c), nullptr) << "used " << codePoint(c);

        ASSERT_EQ(font.pages.size(), 1u);
        Picture page = loadRgba(resource(font.pages[0]));
        ASSERT_TRUE(page) << font.pages[0];
        EXPECT_EQ(Size(static_cast<float>(page->w), static_cast<float>(page->h)), font.pageSize);
        EXPECT_TRUE(isPowerOfTwo(font.pageSize.width) && isPowerOfTwo(font.pageSize.height));

        std::vector<Box> boxes;
        for (const auto& [id, glyph] : font.glyphs) {
            const Box box = boxOf(glyph.rect);
            // Space, no-break space and soft hyphen must have an empty rectangle, and every other
            // glyph must have a real one.
            const bool blank = id == U' ' || id == 0xA0 || id == 0xAD;
            EXPECT_EQ(box.empty(), blank) << codePoint(id);
            if (box.empty()) continue;
            ASSERT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= page->w &&
                        box.bottom <= page->h);
            // Each new box is compared with those before it, so every pair is tested once. At
            // least two clear pixels must part them on one axis.
            for (const Box& other : boxes) EXPECT_FALSE(tooClose(box, other, 2));
            boxes.push_back(box);
        }
        // White everywhere, so filtered edges stay white; coverage only inside the glyphs.
        int stray = 0, grey = 0;
        for (int y = 0; y < page->h; ++y) {
            for (int x = 0; x < page->w; ++x) {
                const uint8_t* p = pixelAt(*page, x, y);
                // Adds 1 for a pixel that is not pure white, even where its alpha is zero, because
                // filtering can blend in the colour of clear pixels.
                grey += p[0] != 255 || p[1] != 255 || p[2] != 255;
                const bool inGlyph = std::any_of(boxes.begin(), boxes.end(),
                                                 [&](const Box& b) { return b.contains(x, y); });
                stray += p[3] != 0 && !inGlyph;
            }
        }
        EXPECT_EQ(grey, 0);
        EXPECT_EQ(stray, 0);
    }
}

TEST_F(FontFilesTest, TrueTypeNamesFindTheShippedFaces) {
    struct Case {
        const char* name;
        const char* family;
    };
    const std::u32string used = charactersOfTheStringTables();
    // Names work with or without an extension. A bitmap font's name and a system font's name must
    // also lead to a shipped face.
    for (const Case& c :
         {Case{"fonth.ttf", "Comic Neue"}, Case{"corbel.ttf", "Carlito"}, Case{"corbel", "Carlito"},
          Case{"corbel_small", "Carlito"}, Case{"Helvetica", "Liberation Sans"}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        TTF_Font* font = FontCache::getInstance()->font(c.name, 24);
        ASSERT_NE(font, nullptr);
        // Compares the family name stored in the opened font itself, so a wrong substitute fails
        // even though a font was found.
        EXPECT_STREQ(TTF_FontFaceFamilyName(font), c.family);
        for (char32_t ch : used) EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << codePoint(ch);
        auto label = LabelTTF::create(kSample, c.name, 24);
        EXPECT_GT(label->getContentSize().width, 0);
        EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 0u);
    }
}

TEST_F(FontFilesTest, BitmapLabelsDrawTheSampleLikeTheirTrueTypeFace) {
    constexpr int kRowHeight = 80;
    // Eight rows hold the four bitmap fonts and their four TrueType partners. Adding a pair to
    // kBitmapFonts needs two more rows.
    auto renderer = SdlRenderer::createHeadless(1024, kRowHeight * 8);
    std::vector<RefPtr<Node>> labels;
    for (const BitmapFont& f : kBitmapFonts) {
        SCOPED_TRACE(f.fnt);
        LogCapture log;
        auto bitmap = LabelBMFont::create(kSample, f.fnt);
        // Takes the size from the bitmap font's own data, so the TrueType label is made at the
        // size the bitmap was drawn for.
        const float size = BMFontCache::getInstance()->font(f.fnt).data.size;
        auto trueType = LabelTTF::create(kSample, f.ttf, size);
        // Compares with decoded code points, not bytes, as an accented letter takes two bytes in
        // UTF-8.
        ASSERT_EQ(bitmap->getCharacterCount(), decodeUtf8(kSample).size());
        const Box a = inkOfLabel(*renderer, *bitmap, kRowHeight);
        const Box b = inkOfLabel(*renderer, *trueType, kRowHeight);
        // Same face, same size: the same extent, give or take the rounding of the advances.
        EXPECT_EQ(a.left, b.left);
        EXPECT_NEAR(a.right, b.right, 2);
        EXPECT_EQ(a.bottom - a.top, b.bottom - b.top);
        EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 0u);
        labels.push_back(bitmap);
        labels.push_back(trueType);
    }
    // A contact sheet to look at: each bitmap label above the TrueType label of its face.
    renderer->beginFrame({0, 0, 0, 255});
    for (size_t i = 0; i < labels.size(); ++i) {
        // Places the first label highest: with eight labels, index 0 goes to y = 7 * 80 + 10 = 570
        // and index 7 to y = 10.
        labels[i]->setPosition(10, static_cast<float>((labels.size() - 1 - i) * kRowHeight + 10));
        labels[i]->visit(*renderer, AffineTransform::identity());
    }
    const fs::path out = fs::path(PELORIN_BINARY_DIR) / "test-output" / "font-samples.png";
    fs::create_directories(out.parent_path());
    // Saved before endFrame, while the frame just drawn is still open.
    EXPECT_TRUE(renderer->saveScreenshot(out.string()));
    renderer->endFrame();
}
