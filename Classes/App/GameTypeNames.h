#pragma once

#include <string>

#include "Event.h"

// The names the code gives the game's enumeration values ("kEventExHit", "kGenderMale"), for
// traces and logs. A value outside its enumeration comes back as its number.
class GameTypeNames {
public:
    static std::string event(int value);
    static std::string gender(int value);
    static std::string character(int value);
    static std::string exPosition(int value);
    static std::string hitBodyPart(int value);
};
