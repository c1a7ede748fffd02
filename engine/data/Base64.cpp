#include "engine/data/Base64.h"

namespace engine {

namespace {

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<ByteVector> base64Decode(std::string_view text) {
    ByteVector out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;          // sextets in the current group of four
    int padding = 0;        // '=' in the current group
    bool finished = false;  // a padded group ends the data
    for (char c : text) {
        if (isSpace(c)) continue;
        if (finished) return std::nullopt;
        if (c == '=') {
            // Padding only completes a group that has two or three sextets.
            if (count < 2) return std::nullopt;
            if (count + ++padding == 4) {
                out.push_back(static_cast<uint8_t>(bits >> (count == 2 ? 4 : 10)));
                if (count == 3) out.push_back(static_cast<uint8_t>(bits >> 2));
                finished = true;
            }
            continue;
        }
        int value = sextet(c);
        if (value < 0 || padding > 0) return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            count = 0;
            bits = 0;
        }
    }
    // A group cut short without its padding is truncated data.
    if (count != 0 && !finished) return std::nullopt;
    return out;
}

}  // namespace engine
