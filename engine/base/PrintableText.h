#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside text made fit for one log line. Printable UTF-8 stays as it is, so the game's Spanish
// texts read as written; control characters (line breaks and the escape that starts a terminal
// sequence among them), DEL, the C1 controls, the marks that reorder text on screen, and bytes
// that are not UTF-8 each become '?'. Text longer than `longest` bytes is cut on a character
// boundary and "..." marks the cut.
std::string printableForLog(std::string_view text, size_t longest);

}  // namespace engine
