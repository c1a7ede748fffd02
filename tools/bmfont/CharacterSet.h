#pragma once

#include <vector>

namespace bmfont {

// The printable characters of Latin-1: ASCII 32-126 and 160-255, enough for the game's English
// and Spanish texts (accents, ñ, ¡ and ¿). The C1 controls 127-159 are not characters to draw.
inline std::vector<char32_t> latin1Printable() {
    std::vector<char32_t> set;
    for (char32_t c = 32; c <= 126; ++c) set.push_back(c);
    for (char32_t c = 160; c <= 255; ++c) set.push_back(c);
    return set;
}

}  // namespace bmfont
