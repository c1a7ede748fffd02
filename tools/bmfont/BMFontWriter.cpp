#include "bmfont/BMFontWriter.h"

#include <sstream>

namespace bmfont {

namespace {

// Names go between double quotes, which the format cannot escape.
std::string quoted(const std::string& text) {
    std::string clean;
    for (char c : text) clean += c == '"' ? '\'' : c;
    return '"' + clean + '"';
}

}  // namespace

std::string BMFontWriter::write(const FontDescription& font) {
    std::ostringstream out;
    // The glyphs are cropped to their ink, so no padding is inside their rectangles; the clear
    // pixels between them are the spacing.
    out << "info face=" << quoted(font.face) << " size=" << font.size
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1"
        << " padding=0,0,0,0 spacing=" << font.padding << ',' << font.padding << '\n';
    out << "common lineHeight=" << font.lineHeight << " base=" << font.base
        << " scaleW=" << font.page.width << " scaleH=" << font.page.height << " pages=1 packed=0\n";
    out << "page id=0 file=" << quoted(font.pageFile) << '\n';
    out << "chars count=" << font.glyphs.size() << '\n';
    for (const Glyph& g : font.glyphs) {
        out << "char id=" << static_cast<unsigned>(g.id) << " x=" << g.x << " y=" << g.y
            << " width=" << g.width << " height=" << g.height << " xoffset=" << g.xOffset
            << " yoffset=" << g.yOffset << " xadvance=" << g.xAdvance << " page=0 chnl=15\n";
    }
    out << "kernings count=" << font.kernings.size() << '\n';
    for (const Kerning& k : font.kernings) {
        out << "kerning first=" << static_cast<unsigned>(k.first)
            << " second=" << static_cast<unsigned>(k.second) << " amount=" << k.amount << '\n';
    }
    return out.str();
}

}  // namespace bmfont
