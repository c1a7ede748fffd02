#include "bmfont/GlyphRenderer.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bmfont {

namespace {

constexpr char32_t kSpace = 0x20;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kSoftHyphen = 0xAD;

// The smallest rectangle of a surface's pixels with any coverage; empty when there are none.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

InkBox inkOf(const SDL_Surface& rgba) {
    InkBox box{rgba.w, rgba.h, -1, -1};
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba.pixels) + y * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

std::string codePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

}  // namespace

GlyphRenderer::GlyphRenderer(const std::string& fontFile, int pixelSize)
    : m_file(fontFile), m_font(TTF_OpenFont(fontFile.c_str(), pixelSize)) {
    if (!m_font) throw std::runtime_error(fontFile + ": cannot open the font: " + TTF_GetError());
}

int GlyphRenderer::lineHeight() const {
    return TTF_FontLineSkip(m_font.get());
}

int GlyphRenderer::base() const {
    return TTF_FontAscent(m_font.get());
}

// SDL_ttf shapes text with HarfBuzz, which applies the face's OpenType kerning; the faces we
// ship kern only that way, and TTF_GetFontKerningSizeGlyphs reads only the older table. So the
// kerning is read off the width SDL_ttf gives the pair: the extent of both glyphs at their pen
// positions, which grows one for one with the pen position of the second.
int GlyphRenderer::kerning(char32_t first, char32_t second) const {
    TTF_Font* font = m_font.get();
    if (first == kSoftHyphen || second == kSoftHyphen || !TTF_GlyphIsProvided32(font, first) ||
        !TTF_GlyphIsProvided32(font, second))
        return 0;
    const Metrics a = metrics(first);
    const Metrics b = metrics(second);
    const auto extent = [&](int kerning) {
        const int x = a.advance + kerning;
        return std::max({a.maxX, a.advance, x + b.maxX, x + b.advance}) -
               std::min({0, a.minX, x + b.minX});
    };
    int width = 0;
    if (TTF_SizeUTF8(font, (utf8(first) + utf8(second)).c_str(), &width, nullptr) != 0)
        fail(first, std::string("cannot measure a pair: ") + TTF_GetError());
    const int kerning = width - extent(0);
    if (extent(kerning) != width)
        fail(first, "the width of the pair with " + codePointName(second) +
                        " does not tell its kerning; unknown SDL_ttf layout");
    return kerning;
}

GlyphRenderer::Metrics GlyphRenderer::metrics(char32_t c) const {
    Metrics m;
    if (TTF_GlyphMetrics32(m_font.get(), c, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0)
        fail(c, std::string("no metrics: ") + TTF_GetError());
    return m;
}

void GlyphRenderer::fail(char32_t c, const std::string& why) const {
    throw std::runtime_error(m_file + ": " + codePointName(c) + ": " + why);
}

Glyph GlyphRenderer::render(char32_t c) const {
    if (!TTF_GlyphIsProvided32(m_font.get(), c)) {
        // A face may leave out the two format characters of Latin-1; their meaning fixes how
        // they look: a no-break space is a space, and a soft hyphen shows only where a word is
        // broken, which labels never do.
        if (c == kNoBreakSpace) return blank(c, render(kSpace).xAdvance);
        if (c == kSoftHyphen) return blank(c, 0);
        fail(c, "the face has no glyph for this character");
    }
    if (c == kSoftHyphen) return blank(c, 0);
    const Metrics m = metrics(c);
    if (m.maxX <= m.minX || m.maxY <= m.minY) return blank(c, m.advance);
    return drawn(c, m);
}

Glyph GlyphRenderer::blank(char32_t c, int advance) {
    Glyph g;
    g.id = c;
    g.xAdvance = advance;
    return g;
}

Glyph GlyphRenderer::drawn(char32_t c, const Metrics& m) const {
    SurfacePtr rendered(TTF_RenderGlyph32_Blended(m_font.get(), c, SDL_Color{255, 255, 255, 255}));
    if (!rendered) fail(c, std::string("cannot draw: ") + TTF_GetError());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) fail(c, std::string("cannot convert: ") + SDL_GetError());

    // SDL_ttf puts the pen origin at the left edge unless the glyph reaches left of it, and the
    // baseline at the ascent unless the glyph rises above it; in both cases the picture grows.
    const int ascent = TTF_FontAscent(m_font.get());
    const int originX = std::max(0, -m.minX);
    const int baselineY = std::max(ascent, m.maxY);
    const InkBox ink = inkOf(*rgba);
    Glyph g = blank(c, m.advance);
    if (ink.empty()) return g;
    g.xOffset = ink.left - originX;
    g.yOffset = ink.top - baselineY + ascent;
    g.width = ink.right - ink.left + 1;
    g.height = ink.bottom - ink.top + 1;
    // The ink must lie inside the glyph's own box: anything else means SDL_ttf placed it in a
    // way this tool does not know, and every offset would be wrong.
    if (g.xOffset < m.minX || g.xOffset + g.width > m.maxX || ink.top - baselineY < -m.maxY ||
        ink.bottom - baselineY >= -m.minY)
        fail(c, "the drawn glyph lies outside its metrics; unknown SDL_ttf layout");

    g.alpha.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
    for (int y = 0; y < g.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + (ink.top + y) * rgba->pitch;
        for (int x = 0; x < g.width; ++x)
            g.alpha[static_cast<size_t>(y * g.width + x)] = row[(ink.left + x) * 4 + 3];
    }
    return g;
}

}  // namespace bmfont
