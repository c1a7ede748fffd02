#pragma once

#include <cstdint>
#include <string>

// The state of play in words, for traces and bug reports: asset words for the weapon and the
// scene, enumeration names for the rest, numbers for the counters.
struct PlaySnapshot {
    std::string weapon;    // "arrow"
    std::string scene;     // "CoffeeShop"
    std::string gender;    // the thrower's: "kGenderMale"
    std::string look;      // the ex's: "kCharacter1"
    std::string distance;  // "kExPositionNear"
    std::string part;      // the ex's hit body part: "kHitHead"; "kHitNone" off the play screen
    std::string target;    // the body part asked for: "kHitNone"
    uint32_t score = 0;
    uint32_t coins = 0;
    int32_t streak = 0;

    static PlaySnapshot take();
};
