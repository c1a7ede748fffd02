#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/data/FloatReading.h"

namespace engine {

// `text` read as one number of type T, all of it: no blanks, no trailing bytes, in range.
// A leading '+' is accepted because data files write one, although from_chars takes none.
// Floating point is read by our own exact reader, as in every build of the game.
template <typename T>
std::optional<T> parseWholeNumber(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T result{};
    const char* end = text.data() + text.size();
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<T>)
        read = readFloat(text.data(), end, result);
    else
        read = std::from_chars(text.data(), end, result);
    auto [ptr, ec] = read;
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return result;
}

}  // namespace engine
