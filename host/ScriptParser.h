#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/Script.h"

namespace host {

struct ScriptParseResult {
    std::optional<Script> script;
    std::string error;  // "FILE:LINE: message" when script is empty
};

// Reads a whole input script before anything runs, so a mistake on the last line stops the run
// before the first. Besides the syntax it follows the touches: moving or lifting a touch that
// is not down, or putting down one that is, is an error too.
class ScriptParser {
public:
    // Scripts are a few hundred lines; anything this big is a mistake, not a script.
    static constexpr size_t kMaxScriptBytes = 16u << 20;

    static ScriptParseResult parse(std::string_view text, const std::string& fileName);
    static ScriptParseResult parseFile(const std::string& path);
};

}  // namespace host
