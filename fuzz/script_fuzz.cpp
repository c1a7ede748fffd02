// Input scripts are files a person writes for the host: whatever the text, parsing it may never
// crash, hang or leak, and it either gives a script or says what is wrong, never both or neither.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "host/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const host::ScriptParseResult result =
        host::ScriptParser::parse(fuzz::asText(data, size), "fuzz.txt");
    fuzz::check(result.script.has_value() == result.error.empty(),
                "a script or an error, never both or neither");
    fuzz::check(result.error.size() < 4096, "errors are short");
    return 0;
}
