/*
 * Checks the pixels rasterizeText draws, using the real default font at size 24. The fixture's
 * draw chains the steps: take the font from the cache, lay the text out with that font's line skip
 * and widths, then rasterize the layout. The tests compare the bounds of the ink and the size of
 * the picture instead of exact glyph shapes, which depend on the font.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontCache.h"
#include "engine/text/TextRasterizer.h"

using namespace engine;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The bounding box of every pixel with any coverage; an empty rect when there is none.
SDL_Rect inkBounds(SDL_Surface* s) {
    // The bounds start inside out, so the first inked pixel replaces all four. A maxX still at -1
    // afterwards means that there was no ink.
    int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are pitch bytes apart, which can be more than the width needs. Reading Uint32
        // requires a surface with 32 bits per pixel.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            if (a == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    SDL_UnlockSurface(s);
    if (maxX < 0) return {0, 0, 0, 0};
    // Both ends are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

class TextRasterizerTest : public testing::Test {
protected:
    // The cache keeps the font, so the tests do not close it.
    TTF_Font* font() { return FontCache::getInstance()->font(FontCache::kDefaultFont, 24); }

    SurfacePtr draw(const std::string& text, TextBox box) {
        TTF_Font* f = font();
        TextLayout layout = layoutText(text, box, static_cast<float>(TTF_FontLineSkip(f)),
                                       [f](std::string_view s) { return measureText(f, s); });
        // The pointer takes over the surface and frees it; a null result stays null, which the
        // tests check before use.
        return SurfacePtr(rasterizeText(f, layout), SDL_FreeSurface);
    }
};

}  // namespace

TEST_F(TextRasterizerTest, AlignmentMovesTheInk) {
    const Size box(300, 120);
    auto left = draw("Hola", {box, TextHAlignment::Left, TextVAlignment::Top});
    auto centre = draw("Hola", {box, TextHAlignment::Center, TextVAlignment::Center});
    auto right = draw("Hola", {box, TextHAlignment::Right, TextVAlignment::Bottom});
    ASSERT_TRUE(left && centre && right);
    EXPECT_EQ(left->w, 300);
    EXPECT_EQ(left->h, 120);
    const SDL_Rect l = inkBounds(left.get()), c = inkBounds(centre.get()),
                   r = inkBounds(right.get());
    ASSERT_GT(l.w, 20);
    // Equal widths show that the whole word moved and nothing was clipped.
    EXPECT_EQ(l.w, c.w);
    EXPECT_EQ(l.w, r.w);
    EXPECT_LT(l.x, 5);
    EXPECT_NEAR(c.x + c.w / 2, 150, 3);
    EXPECT_GT(r.x + r.w, 295);
    EXPECT_LT(l.y, 20);
    // The vertical tolerance is wider because "Hola" has no descenders, so its ink does not sit in
    // the middle of the line.
    EXPECT_NEAR(c.y + c.h / 2, 60, 6);
    // Surface rows count downwards, so bottom-aligned ink ends near 120.
    EXPECT_GT(r.y + r.h, 100);
}

TEST_F(TextRasterizerTest, WrappingGrowsThePicture) {
    const std::string text = "Lanza la sartén y acierta de lleno";
    // An empty box has no width to wrap at, so this gives the height of one line.
    auto oneLine = draw(text, {});
    auto wrapped = draw(text, {{120, 0}, TextHAlignment::Left, TextVAlignment::Top});
    ASSERT_TRUE(oneLine && wrapped);
    EXPECT_GT(oneLine->w, 120);
    EXPECT_EQ(wrapped->w, 120);
    EXPECT_GE(wrapped->h, 3 * oneLine->h);
    EXPECT_LE(inkBounds(wrapped.get()).w, 120);
}

TEST_F(TextRasterizerTest, AccentsGetTheirMarks) {
    // A letter with its accent reaches higher than the bare letter: the mark was drawn, not a
    // replacement box of the letter's height.
    for (auto [bare, accented] : {std::pair{"n", "ñ"}, std::pair{"a", "á"}, std::pair{"u", "ü"}}) {
        SCOPED_TRACE(accented);
        auto plain = draw(bare, {});
        auto marked = draw(accented, {});
        ASSERT_TRUE(plain && marked);
        // Pictures of equal height put both letters on the same baseline, so their tops can be
        // compared.
        EXPECT_EQ(plain->h, marked->h);
        // A smaller y is higher up: the mark must rise at least 3 pixels above the bare letter.
        EXPECT_LT(inkBounds(marked.get()).y + 2, inkBounds(plain.get()).y);
    }
}

TEST_F(TextRasterizerTest, EmptyTextGivesAnInklessPicture) {
    auto empty = draw("", {});
    ASSERT_TRUE(empty);
    // Text of width 0 still gets a surface one pixel wide, not a null one.
    EXPECT_EQ(empty->w, 1);
    EXPECT_EQ(inkBounds(empty.get()).w, 0);
}
