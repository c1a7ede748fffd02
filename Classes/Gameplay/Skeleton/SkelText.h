#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The text forms of ".skel" files. Everything here is forgiving: a skeleton file is art, and a
// slip in it should cost a pose, never the game.

// Cuts the text at every carriage return or line feed. Pieces shorter than two characters are
// dropped (which also swallows the empty piece inside a CR LF pair); the text after the last
// break is kept whatever its length. Nothing is trimmed. The views point into `text`.
std::vector<std::string_view> cutSkelLines(std::string_view text);

// The texts between commas; an empty text between two commas is a field, a trailing comma
// adds none. The views point into `text`.
std::vector<std::string_view> commaSeparatedString(std::string_view text);

// A decimal number at the start of the text after blanks; anything after it is ignored.
// No number, or one out of range, reads as 0.
float readSkelNumber(std::string_view text);
// The same, told apart from text that holds no number (which gives nothing). A number out of
// range gives 0.
std::optional<float> parseSkelNumber(std::string_view text);
// The same for a reader that goes on after the number: whether there is one, its value in
// `value` (0 when none, or out of range) and in `length` the blanks and the number's characters.
// Told apart by a flag rather than an optional: this reads nearly every number of a file.
bool readSkelNumberAt(std::string_view text, size_t& length, float& value);

// Whether the text after blanks starts with a decimal number (one readSkelNumber would read).
bool isSkelNumber(std::string_view text);

// A decimal integer read the same way, kept to its low byte (opacities and colour parts).
uint8_t readSkelByte(std::string_view text);
