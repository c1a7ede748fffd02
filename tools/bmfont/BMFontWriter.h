#pragma once

#include <string>

#include "bmfont/FontDescription.h"

namespace bmfont {

// The BMFont text format: "info", "common", "page", "chars" with one "char" line per glyph,
// and "kernings" with one "kerning" line per pair.
class BMFontWriter {
public:
    static std::string write(const FontDescription& font);
};

}  // namespace bmfont
