/*
 * Parses font descriptions held in strings and checks the resulting BMFontData. One test reads a
 * complete font field by field, one feeds in damaged text, and one feeds in text with extras the
 * reader must skip. The contract for damage is all or nothing: an empty font, no glyphs, and a
 * single log line carrying the name passed as the second argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/BMFontReader.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Line endings are mixed on purpose, and the second page has spaces inside its quoted name. The
// last character is a blank with no size that still has an advance, and another has a negative
// offset.
const char* kFont =
    "info face=\"Fonth Small\" size=32 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0\r\n"
    "common lineHeight=36 base=29 scaleW=128 scaleH=64 pages=2 packed=0\r\n"
    "page id=0 file=\"fonth_small.png\"\r\n"
    "page id=1 file=\"fonth small 2.png\"\r\n"
    "chars count=3\n"
    "char id=65   x=2 y=3 width=20 height=25 xoffset=1 yoffset=4 xadvance=22 page=0 chnl=15\n"
    "char id=241 x=30 y=0 width=18 height=30 xoffset=0 yoffset=-1 xadvance=19 page=1 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=9 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=241 amount=-2\n";

}  // namespace

TEST(BMFontReader, ReadsEveryKindOfLine) {
    BMFontData font = BMFontReader::parse(kFont, "test.fnt");
    ASSERT_FALSE(font.empty());
    EXPECT_EQ(font.face, "Fonth Small");
    EXPECT_EQ(font.size, 32);
    EXPECT_EQ(font.lineHeight, 36);
    EXPECT_EQ(font.base, 29);
    EXPECT_EQ(font.pageSize, Size(128, 64));
    EXPECT_EQ(font.pages, (std::vector<std::string>{"fonth_small.png", "fonth small 2.png"}));
    ASSERT_EQ(font.glyphs.size(), 3u);

    const BMFontGlyph* a = font.glyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, Rect(2, 3, 20, 25));
    EXPECT_EQ(a->xOffset, 1);
    EXPECT_EQ(a->yOffset, 4);
    EXPECT_EQ(a->xAdvance, 22);
    EXPECT_EQ(a->page, 0);
    // 0xF1 is 241, the id in the font text: glyphs are looked up by code point.
    const BMFontGlyph* enye = font.glyph(0xF1);
    ASSERT_NE(enye, nullptr);
    EXPECT_EQ(enye->yOffset, -1);
    EXPECT_EQ(enye->page, 1);
    EXPECT_EQ(font.glyph('B'), nullptr);

    EXPECT_EQ(font.kerning('A', 0xF1), -2);
    // Kerning belongs to an ordered pair. The reverse pair is not listed, and an unlisted pair
    // gives 0.
    EXPECT_EQ(font.kerning(0xF1, 'A'), 0);
}

TEST(BMFontReader, MalformedInputGivesAnEmptyFontAndOneLogLine) {
    // Both pieces are well formed, so where a case appends a line to them, the fault lies in that
    // line.
    const std::string common = "common lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1\n";
    const std::string page = "page id=0 file=\"p.png\"\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // The limits are probed as well as the syntax: 1114112 is 0x110000, one past the last Unicode
    // code point, and 1e30 is a readable number but far too large for an int.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"no common line", page + "char id=65 x=0 y=0 width=1 height=1 xadvance=1\n"},
        {"no page", common},
        {"fewer pages than declared",
         "common lineHeight=10 base=8 scaleW=64 scaleH=64 pages=2\n" + page},
        {"page ids with a gap", common + "page id=1 file=\"p.png\"\n"},
        {"page without a file", common + "page id=0\n"},
        {"page with an empty file", common + "page id=0 file=\"\"\n"},
        {"unterminated quote", common + "page id=0 file=\"p.png\n"},
        {"bare word", common + page + "char id=65 oops\n"},
        {"not a number", common + page + "char id=65 x=abc y=0 width=1 height=1\n"},
        {"trailing garbage in a number", common + page + "char id=65 x=1px\n"},
        {"negative size", common + page + "char id=65 x=0 y=0 width=-4 height=1\n"},
        {"huge size", common + page + "char id=65 x=0 y=0 width=1e30 height=1\n"},
        {"code point out of range", common + page + "char id=1114112 x=0 y=0\n"},
        {"fractional id", common + page + "char id=65.5 x=0 y=0\n"},
        {"missing char id", common + page + "char x=0 y=0 width=1 height=1\n"},
        {"char on a missing page", common + page + "char id=65 page=3\n"},
        {"too many pages", "common lineHeight=10 pages=100000\n" + page},
        {"zero line height", "common lineHeight=0 pages=1\n" + page},
        {"nan", common + page + "char id=65 xadvance=nan\n"},
        {"kerning without amount", common + page + "kerning first=65 second=66\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the single line counted below belongs to that case.
        LogCapture log;
        BMFontData font = BMFontReader::parse(c.text, "bad.fnt");
        EXPECT_TRUE(font.empty());
        EXPECT_TRUE(font.glyphs.empty());
        // Stops here when the count is wrong, because the next line reads the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("bad.fnt"), std::string::npos);
    }
}

TEST(BMFontReader, ToleratesUnknownLinesKeysAndBlankLines) {
    // There is no info line and no count of characters, so both are optional. The value "a b" must
    // be read as one piece up to its closing quote; split at the space, its second half would look
    // like a bare word, which is an error.
    const std::string text =
        "\n  \t\n"
        "common lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1 alphaChnl=1 extra=\"a b\"\n"
        "page id=0 file=\"p.png\"\n"
        "distanceField fieldType=msdf distanceRange=4\n"
        "char id=66 x=1 y=1 width=2 height=3 xoffset=0 yoffset=0 xadvance=4 page=0 letter=\"B\"\n"
        "char id=66 x=5 y=1 width=2 height=3 xoffset=0 yoffset=0 xadvance=6 page=0\n";
    LogCapture log;
    BMFontData font = BMFontReader::parse(text, "ok.fnt");
    ASSERT_FALSE(font.empty());
    // Skipping is silent, and so is the repeated character.
    EXPECT_TRUE(log.lines().empty());
    ASSERT_NE(font.glyph('B'), nullptr);
    EXPECT_EQ(font.glyph('B')->xAdvance, 6);  // a repeated character: the last line wins
}
