#pragma once

#include <cstdint>
#include <string>

// One entry of the dialogue file: a thrower line, an ex line or a miss line.
struct ScriptData {
    static constexpr int32_t kSpeakerEx = 1;
    static constexpr int32_t kSpeakerMiss = 2;
    static constexpr int32_t kAnyGender = 3;

    int32_t speaker = -1;
    int32_t gender = -1;
    std::string weapon;
    std::string playerScript;
    std::string exScript;
};
