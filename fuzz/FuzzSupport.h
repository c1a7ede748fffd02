#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"

namespace fuzz {

// Parsers log every malformed input, which is nearly every input here: keep the fuzzer's output
// readable by dropping those lines.
inline void silenceLog() {
    static const bool silenced =
        (engine::setLogSink([](engine::LogLevel, const std::string&) {}), true);
    (void)silenced;
}

// A broken promise of the code under test is a crash, so the fuzzer keeps the input.
inline void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
