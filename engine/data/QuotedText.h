#pragma once

#include <string>
#include <string_view>

namespace engine {

// A piece of outside input fit for a log line: quoted, cut to a few dozen bytes and with control
// bytes replaced, so a hostile file cannot flood the log or forge extra lines in it.
std::string quotedForLog(std::string_view text);

}  // namespace engine
