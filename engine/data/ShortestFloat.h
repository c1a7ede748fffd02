#pragma once

#include <string>

namespace engine {

// The shortest text that reads back as exactly `value` (the nearest of those when there are
// several), written the way std::to_chars writes it: plain or with an exponent ("1e+20",
// "2.5e-07"), whichever is shorter, plain on a tie; "inf", "-inf", "nan", "-0". Our own
// because not every C++ library the game is built with writes floating point.
std::string shortestText(double value);

}  // namespace engine
