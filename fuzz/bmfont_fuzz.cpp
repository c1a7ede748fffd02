// BMFont files are resources a modder or a damaged install may have changed: reading them and
// laying text out with whatever font came back must never crash or produce unusable numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/text/BMFontLayout.h"
#include "engine/text/BMFontReader.h"

namespace {

void checkLayout(const engine::BMFontData& font, const engine::BMFontLayout& layout) {
    fuzz::check(std::isfinite(layout.size.width) && std::isfinite(layout.size.height),
                "layout size is finite");
    for (const engine::PlacedGlyph& g : layout.glyphs) {
        fuzz::check(g.glyph == font.glyph(g.codePoint), "placed glyph belongs to the font");
        fuzz::check(g.glyph->page >= 0 && static_cast<size_t>(g.glyph->page) < font.pages.size(),
                    "placed glyph's page exists");
        fuzz::check(std::isfinite(g.position.x) && std::isfinite(g.position.y),
                    "glyph position is finite");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const std::string_view input = fuzz::asText(data, size);
    const engine::BMFontData font = engine::BMFontReader::parse(input, "fuzz.fnt");
    if (font.empty()) {
        fuzz::check(font.glyphs.empty() && font.kernings.empty(), "an empty font is all empty");
        return 0;
    }
    checkLayout(font, engine::layoutBMFont(font, "Hola, qu\xc3\xa9 tal\nA\xc3\xb1o nuevo", 40,
                                           engine::TextHAlignment::Center));
    // The input as text too: broken UTF-8 and long words against a narrow line.
    checkLayout(
        font, engine::layoutBMFont(font, input.substr(0, 512), 16, engine::TextHAlignment::Right));
    return 0;
}
