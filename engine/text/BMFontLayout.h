#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/BMFontReader.h"
#include "engine/text/TextAlignment.h"

namespace engine {

// One drawn character of a bitmap-font text.
struct PlacedGlyph {
    char32_t codePoint = 0;
    const BMFontGlyph* glyph = nullptr;  // points into the font laid out with
    // Bottom-left corner of the glyph's picture in the label's space (points, y up, origin at
    // the label's bottom-left).
    Vec2 position;
};

struct BMFontLayout {
    Size size;
    std::vector<PlacedGlyph> glyphs;
    // Characters of the text the font has no picture for, each once, in order of appearance.
    std::u32string missing;
};

// Lays out UTF-8 `text` line by line in the font's line height, wrapping between words at
// `lineWidth` (0: only at '\n'), each line aligned within the label's width. Characters without
// a glyph take no room.
BMFontLayout layoutBMFont(const BMFontData& font, std::string_view text, float lineWidth,
                          TextHAlignment alignment);

}  // namespace engine
