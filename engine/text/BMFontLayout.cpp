/*
 * Turns text into placed glyphs in two passes. The first wraps and measures the lines, because
 * alignment needs the final width; the second walks a pen along each line. Both passes must
 * advance the pen by the same rules, or lines would be aligned by a width they do not have.
 */
#include "engine/text/BMFontLayout.h"

#include <algorithm>

#include "engine/text/TextWrapper.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Pen advance over a line: glyph advances plus the kerning between neighbours.
float advanceOf(const BMFontData& font, const std::u32string& codePoints) {
    float pen = 0;
    char32_t previous = 0;
    for (char32_t cp : codePoints) {
        const BMFontGlyph* g = font.glyph(cp);
        if (!g) continue;
        // A character without a glyph leaves `previous` alone, so the glyphs on either side of it
        // are kerned as neighbours.
        if (previous) pen += font.kerning(previous, cp);
        pen += g->xAdvance;
        previous = cp;
    }
    return pen;
}

void noteMissing(std::u32string& missing, char32_t cp) {
    if (missing.find(cp) == std::u32string::npos) missing.push_back(cp);
}

}  // namespace

BMFontLayout layoutBMFont(const BMFontData& font, std::string_view text, float lineWidth,
                          TextHAlignment alignment) {
    BMFontLayout layout;
    const auto measure = [&font](std::string_view s) { return advanceOf(font, decodeUtf8(s)); };
    const std::vector<std::string_view> lines = wrapText(text, lineWidth, measure);

    std::vector<std::u32string> decoded;
    std::vector<float> widths;
    for (std::string_view line : lines) {
        decoded.push_back(decodeUtf8(line));
        widths.push_back(advanceOf(font, decoded.back()));
    }
    const float widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    // With a wrap width the label keeps that full width even if its lines are shorter; otherwise
    // the widest line sets it.
    layout.size = {lineWidth > 0 ? lineWidth : widest,
                   font.lineHeight * static_cast<float>(lines.size())};

    for (size_t i = 0; i < decoded.size(); ++i) {
        const float top = font.lineHeight * static_cast<float>(i);
        float pen = alignedOffset(alignment, layout.size.width, widths[i]);
        char32_t previous = 0;
        for (char32_t cp : decoded[i]) {
            const BMFontGlyph* g = font.glyph(cp);
            if (!g) {
                noteMissing(layout.missing, cp);
                continue;
            }
            if (previous) pen += font.kerning(previous, cp);
            // Font offsets run down from the line's top, label space runs up. With two lines of
            // height 20, a glyph on the second with yOffset 3 and height 10 gets y = 40 - 23 - 10
            // = 7.
            const float glyphTop = top + g->yOffset;
            layout.glyphs.push_back(
                {cp, g, {pen + g->xOffset, layout.size.height - glyphTop - g->rect.size.height}});
            pen += g->xAdvance;
            previous = cp;
        }
    }
    return layout;
}

}  // namespace engine
