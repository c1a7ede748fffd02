#pragma once

#include <string>

#include "bmfont/Glyph.h"
#include "bmfont/SdlHandles.h"

namespace bmfont {

// Draws the characters of one TrueType face at one pixel size through SDL_ttf, white coverage
// cropped to the ink, with the offsets a bitmap font needs. Every failure throws
// std::runtime_error naming the font, since a bitmap font with a hole in it must not ship.
class GlyphRenderer {
public:
    // SDL_ttf must be started.
    GlyphRenderer(const std::string& fontFile, int pixelSize);

    // Distance from one baseline to the next.
    int lineHeight() const;
    // Distance from the top of a line to its baseline.
    int base() const;
    Glyph render(char32_t c) const;
    // Extra pen movement between two neighbours (negative pulls them together), as SDL_ttf's
    // own text drawing applies it; 0 for pairs with a character the face lacks.
    int kerning(char32_t first, char32_t second) const;

private:
    // What TTF_GlyphMetrics32 tells: the glyph's box in pixels around the pen origin (y up).
    struct Metrics {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    };

    Metrics metrics(char32_t c) const;
    static Glyph blank(char32_t c, int advance);
    Glyph drawn(char32_t c, const Metrics& m) const;
    [[noreturn]] void fail(char32_t c, const std::string& why) const;

    std::string m_file;
    FontPtr m_font;
};

}  // namespace bmfont
