#pragma once

#include <charconv>

namespace engine {

// Reads the longest decimal number at the start of [first, last) into `value`, rounded
// correctly (to nearest, ties to even) however many digits it has: an optional '-', digits
// with an optional point, an optional exponent, or "inf", "infinity", "nan", "nan(...)" in any
// case. Like std::from_chars: no blanks or '+'; invalid_argument when there is no number, and
// result_out_of_range (value untouched) when it overflows or a non-zero number rounds to zero.
// Our own because not every C++ library the game is built with reads floating point.
std::from_chars_result readFloat(const char* first, const char* last, double& value);
std::from_chars_result readFloat(const char* first, const char* last, float& value);

}  // namespace engine
