/*
 * Puts quote marks around a shortened, printable form of outside text, using double quotes unless
 * told otherwise.
 */
#include "engine/data/QuotedText.h"

#include "engine/base/PrintableText.h"

namespace engine {

std::string quotedForLog(std::string_view text) {
    return quotedForLog(text, '"');
}

std::string quotedForLog(std::string_view text, char quote) {
    constexpr size_t kLongest = 40;
    return quote + printableForLog(text, kLongest) + quote;
}

}  // namespace engine
