/*
 * Parses a tiny font from text, lays short strings out with it and compares the block's size and
 * each glyph's place. The font's offsets count down from the top of a line, while the results are
 * the glyphs' bottom-left corners, counted up from the bottom of the block.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/BMFontLayout.h"

using namespace engine;

namespace {

// Line height 20; 'A' is 8 x 10 drawn 1 right and 4 down of the pen, 'B' 10 x 16 at the top,
// the space only advances, and "AB" is kerned 2 closer.
const char* kFont =
    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"p.png\"\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=4 xadvance=10 page=0\n"
    "char id=66 x=10 y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=12 page=0\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0\n"
    "kerning first=65 second=66 amount=-2\n";

// The part of a placed glyph that the table compares. Equality on the floats is exact, which works
// because the metrics are small whole numbers.
struct Glyph {
    char32_t cp;
    float x, y;
    bool operator==(const Glyph&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The cast
// prints the code point as a number.
void PrintTo(const Glyph& g, std::ostream* os) {
    *os << static_cast<uint32_t>(g.cp) << " @" << g.x << ',' << g.y;
}

std::vector<Glyph> glyphs(const BMFontLayout& layout) {
    std::vector<Glyph> out;
    for (const PlacedGlyph& g : layout.glyphs)
        out.push_back({g.codePoint, g.position.x, g.position.y});
    return out;
}

}  // namespace

TEST(BMFontLayout, PlacesGlyphsByOffsetsAdvancesKerningAndLines) {
    const BMFontData font = BMFontReader::parse(kFont, "layout.fnt");
    ASSERT_FALSE(font.empty());
    struct Case {
        const char* name;
        const char* text;
        float lineWidth;
        TextHAlignment align;
        Size size;
        std::vector<Glyph> glyphs;
    };
    using H = TextHAlignment;
    // Centred, the A line is 10 wide in a block of 12, so it shifts by 1 and A's offset makes 2.
    // "AA AA" needs 20 + 6 + 20 = 46, over 25, so it breaks at the space, which places no glyph.
    // The split literal stops the hex escape from taking in the B.
    const std::vector<Case> cases = {
        // A: top at 4, 10 high, so its bottom is 20 - 14 = 6 up. B follows at 10 - 2.
        {"kerned pair", "AB", 0, H::Left, {20, 20}, {{'A', 1, 6}, {'B', 8, 4}}},
        {"no kerning the other way", "BA", 0, H::Left, {22, 20}, {{'B', 0, 4}, {'A', 13, 6}}},
        {"second line sits lower", "A\nB", 0, H::Left, {12, 40}, {{'A', 1, 26}, {'B', 0, 4}}},
        {"centred short line", "A\nB", 0, H::Center, {12, 40}, {{'A', 2, 26}, {'B', 0, 4}}},
        {"right in a line width", "A", 30, H::Right, {30, 20}, {{'A', 21, 6}}},
        {"wraps between words",
         "AA AA",
         25,
         H::Left,
         {25, 40},
         {{'A', 1, 26}, {'A', 11, 26}, {'A', 1, 6}, {'A', 11, 6}}},
        {"unknown characters take no room",
         "A\xc3\xb1"
         "B",
         0,
         H::Left,
         {20, 20},
         {{'A', 1, 6}, {'B', 8, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BMFontLayout layout = layoutBMFont(font, c.text, c.lineWidth, c.align);
        EXPECT_EQ(layout.size, c.size);
        EXPECT_EQ(glyphs(layout), c.glyphs);
    }
    // Each missing character is reported once, in order of first appearance.
    EXPECT_EQ(layoutBMFont(font, "A\xc3\xb1\xc3\xb1?", 0, H::Left).missing, U"\u00f1?");
    // The pointers lead into the font's own glyphs, so the font must outlive the layout.
    for (const PlacedGlyph& g : layoutBMFont(font, "AB", 0, H::Left).glyphs)
        EXPECT_EQ(g.glyph, font.glyph(g.codePoint));
}
