/*
 * Folds text and numbers into one running state, with both add() overloads ending in mix(). hex()
 * leaves the state alone, so more pieces may follow it.
 */
#include "ContentHash.h"

#include <cstdio>

namespace art {

void ContentHash::mix(const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) {
        // FNV-1a needs the xor before the multiplication; swapping them changes the hashes.
        m_state ^= p[i];
        m_state *= 0x100000001b3ull;
    }
}

ContentHash& ContentHash::add(std::string_view piece) {
    add(static_cast<int64_t>(piece.size()));
    mix(piece.data(), piece.size());
    return *this;
}

ContentHash& ContentHash::add(int64_t number) {
    unsigned char bytes[8];
    // Lowest byte first whatever the machine's byte order: 258 gives 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(number >> (8 * i));
    mix(bytes, sizeof bytes);
    return *this;
}

std::string ContentHash::hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_state));
    return text;
}

}  // namespace art
