#pragma once

#include <array>
#include <string>

#include "GameTypes.h"

// The ex's voice files: two voice genders x 25 phrases x 3 variants, built once.
class ExVoiceTable {
public:
    static constexpr int kPhraseCount = 25;
    static const std::array<const char*, kPhraseCount>& phrases();
    // The voice of the ex facing this thrower: "female" for a male thrower, else "male"; the
    // variant is the ex's look. An unknown phrase or a variant outside 1..3 gives "".
    static std::string voice(int throwerGender, const std::string& phrase, int variant);
    // Every name in the table, in gender, phrase, variant order.
    static const std::array<std::string, 2 * kPhraseCount * 3>& allNames();
};
