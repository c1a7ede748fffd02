#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// One character of a bitmap font, in the pixels of its page picture (origin top-left).
struct BMFontGlyph {
    Rect rect;
    float xOffset = 0;
    float yOffset = 0;
    float xAdvance = 0;
    int page = 0;
};

// What a BMFont text file describes. An empty font (no pages) is what malformed input gives.
struct BMFontData {
    std::string face;
    float size = 0;
    float lineHeight = 0;
    float base = 0;
    Size pageSize;
    std::vector<std::string> pages;  // picture file per page id, as written in the file
    std::unordered_map<uint32_t, BMFontGlyph> glyphs;
    std::unordered_map<uint64_t, float> kernings;  // (first << 32 | second) -> x adjustment

    bool empty() const { return pages.empty(); }
    const BMFontGlyph* glyph(uint32_t codePoint) const;
    float kerning(uint32_t first, uint32_t second) const;
};

// Reads the text form of BMFont files: "info", "common", "page", "chars", "char", "kernings"
// and "kerning" lines of key=value pairs, values optionally quoted. Unknown lines and keys are
// skipped, so newer tools' extras do no harm.
class BMFontReader {
public:
    // Malformed input (bad numbers, unterminated quotes, missing "common" line or page files,
    // out-of-range ids or sizes) logs one line naming `source` and gives an empty font.
    static BMFontData parse(std::string_view text, std::string_view source);

    // Upper bounds that keep a hostile file from asking for huge allocations.
    static constexpr int kMaxPages = 64;
    static constexpr float kMaxCoordinate = 16384;
};

}  // namespace engine
