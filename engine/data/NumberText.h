#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

// `text` read as one number of type T, all of it: no blanks, no trailing bytes, in range.
// A leading '+' is accepted because data files write one, although from_chars takes none.
template <typename T>
std::optional<T> parseWholeNumber(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T result{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, result);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return result;
}

}  // namespace engine
