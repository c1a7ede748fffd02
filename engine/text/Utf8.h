#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Code points of a UTF-8 text. Broken sequences, overlong forms and surrogates each become one
// U+FFFD, so a bad byte costs one character and never the rest of the text.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
