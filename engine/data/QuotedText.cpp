#include "engine/data/QuotedText.h"

namespace engine {

std::string quotedForLog(std::string_view text) {
    constexpr size_t kLongest = 40;
    std::string out = "\"";
    for (char c : text.substr(0, kLongest)) {
        out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    return out + (text.size() > kLongest ? "...\"" : "\"");
}

}  // namespace engine
