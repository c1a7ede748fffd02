#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One saved value. The alternative's index is what the file records as the value's kind, so the
// order of the alternatives is part of the file format: append, never reorder.
using StoredValue = std::variant<bool, int32_t, std::string>;

enum class StoredKind : int { Bool = 0, Integer = 1, Text = 2 };

inline StoredKind kindOf(const StoredValue& value) {
    return static_cast<StoredKind>(value.index());
}

}  // namespace engine
