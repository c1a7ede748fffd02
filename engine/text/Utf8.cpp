/*
 * Turns bytes into code points without ever failing: decodeOne reads one sequence and moves the
 * caller's index past it, and decodeUtf8 repeats this until the bytes run out.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes the sequence at text[i]; advances i past what it used.
char32_t decodeOne(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra;
    char32_t cp;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    for (int k = 0; k < extra; ++k) {
        // On a mismatch i stays on the offending byte, which is then decoded as a new lead: E2 82
        // 41 gives U+FFFD and then 'A'.
        if (i >= text.size() || !isContinuation(static_cast<unsigned char>(text[i])))
            return kReplacementCharacter;
        cp = cp << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacementCharacter;
    return cp;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each sequence uses at least one byte, so the byte count is room enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(decodeOne(text, i));
    return out;
}

}  // namespace engine
