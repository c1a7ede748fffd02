#pragma once

#include <cstdint>
#include <string>

// What the kill test's child writes in one batch: every key gets the batch's generation (as an
// integer, a text and the generation's parity as a boolean), then the marker key records the
// generation. A store that shows a marker must show every key at that same generation.
namespace progress_batch {

constexpr int kKeysPerType = 100;
constexpr const char* kMarker = "batch";

inline std::string key(const char* type, int i) {
    return type + std::to_string(i);
}
inline std::string integerKey(int i) {
    return key("count-", i);
}
inline std::string textKey(int i) {
    return key("name-", i);
}
inline std::string boolKey(int i) {
    return key("flag-", i);
}

inline std::string textFor(int32_t generation) {
    return "generation " + std::to_string(generation);
}
inline bool boolFor(int32_t generation) {
    return generation % 2 == 1;
}

}  // namespace progress_batch
