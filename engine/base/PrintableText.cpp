#include "engine/base/PrintableText.h"

#include <algorithm>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `text` and the character it encodes;
// 0 when the bytes there are not one (a stray continuation, an overlong form, a surrogate, a
// sequence cut short, or past U+10FFFF).
size_t decode(std::string_view text, char32_t& character) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        character = lead;
        return 1;
    }
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
        character = (character << 6) | (next & 0x3F);
    }
    return length;
}

bool isShownAsIs(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    // Line and paragraph separators, and the embedding, override and isolate marks.
    if (c == 0x2028 || c == 0x2029) return false;
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return false;
    return true;
}

}  // namespace

std::string printableForLog(std::string_view text, size_t longest) {
    std::string out;
    out.reserve(std::min(text.size(), longest) + 3);
    size_t at = 0;
    while (at < text.size()) {
        char32_t character = 0;
        const size_t length = decode(text.substr(at), character);
        const size_t taken = length == 0 ? 1 : length;
        if (at + taken > longest) break;
        if (length != 0 && isShownAsIs(character)) {
            out.append(text.substr(at, length));
        } else {
            out += '?';
        }
        at += taken;
    }
    if (at < text.size()) out += "...";
    return out;
}

}  // namespace engine
