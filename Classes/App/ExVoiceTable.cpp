/*
 * Spells the ex's voice file names as gender, variant, underscore, phrase and ".mp3". Both voice()
 * and allNames() build that pattern separately, so a change to it must be made in both.
 */
#include "ExVoiceTable.h"

#include <algorithm>

const std::array<const char*, ExVoiceTable::kPhraseCount>& ExVoiceTable::phrases() {
    static const std::array<const char*, kPhraseCount> table = {
        "miss_haha",      "miss_missed",   "miss_suck",       "idle_mhm",       "idle_sigh",
        "idle_sneer",     "idle_whatever", "angry_cat",       "bomb",           "mud_pie",
        "rotten_egg",     "tear_gas",      "change_of_heart", "fire_arrow",     "itchy_bomb",
        "lightning_bolt", "ugly_bomb",     "arrow_hit_torso", "arrow_hit_head", "arrow_hit_leg",
        "coffee",         "piranha",       "shark",           "mace_balloon",   "fart_bomb"};
    return table;
}

const std::array<std::string, 2 * ExVoiceTable::kPhraseCount * 3>& ExVoiceTable::allNames() {
    static const auto table = [] {
        std::array<std::string, 2 * kPhraseCount * 3> names;
        size_t i = 0;
        // Fills all 2 x 25 x 3 = 150 slots, variant changing fastest: "male1_miss_haha.mp3" is at
        // 0, "male1_miss_missed.mp3" at 3 and "female1_miss_haha.mp3" at 75.
        for (const char* gender : {"male", "female"})
            for (const char* phrase : phrases())
                for (int variant = 1; variant <= 3; ++variant)
                    names[i++] =
                        std::string(gender) + std::to_string(variant) + "_" + phrase + ".mp3";
        return names;
    }();
    return table;
}

std::string ExVoiceTable::voice(int throwerGender, const std::string& phrase, int variant) {
    const auto& known = phrases();
    if (variant < 1 || variant > 3) return "";
    // Compares text, not pointers, and is case-sensitive.
    if (std::find(known.begin(), known.end(), phrase) == known.end()) return "";
    // The ex is of the other gender, hence the swap. kGenderNone also ends up as "male".
    const char* gender = throwerGender == kGenderMale ? "female" : "male";
    return std::string(gender) + std::to_string(variant) + "_" + phrase + ".mp3";
}
