#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace art {

// A 64-bit FNV-1a hash built up from pieces, for telling whether the inputs of an output
// changed since it was made. Each piece is preceded by its length, so ("ab", "c") and
// ("a", "bc") differ.
class ContentHash {
public:
    ContentHash& add(std::string_view piece);
    ContentHash& add(int64_t number);

    uint64_t value() const { return m_state; }
    // Sixteen lower-case hex digits.
    std::string hex() const;

private:
    void mix(const void* bytes, size_t size);

    uint64_t m_state = 0xcbf29ce484222325ull;
};

}  // namespace art
