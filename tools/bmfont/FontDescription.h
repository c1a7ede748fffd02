#pragma once

#include <string>
#include <vector>

#include "bmfont/Glyph.h"
#include "bmfont/PagePacker.h"

namespace bmfont {

struct Kerning {
    char32_t first = 0;
    char32_t second = 0;
    int amount = 0;
};

// Everything a one-page bitmap font file says.
struct FontDescription {
    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    int padding = 0;  // clear pixels between glyphs on the page
    PageSize page;
    std::string pageFile;
    std::vector<Glyph> glyphs;
    std::vector<Kerning> kernings;
};

}  // namespace bmfont
