#pragma once

#include <string>
#include <string_view>

namespace engine {

// A piece of outside input fit for a log line: quoted, cut to a few dozen bytes on a character
// boundary, controls and bytes that are not UTF-8 replaced (printableForLog), so a hostile file
// can neither flood the log nor forge extra lines or terminal sequences in it.
std::string quotedForLog(std::string_view text);
// The same between `quote` marks, for messages that quote with another mark.
std::string quotedForLog(std::string_view text, char quote);

}  // namespace engine
