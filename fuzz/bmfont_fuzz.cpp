// Feeds arbitrary bytes to the BMFont reader, then lays text out with whatever font came back:
// a font file is outside input, and neither reading nor laying out may crash on it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/text/BMFontLayout.h"
#include "engine/text/BMFontReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Bad input is expected here; its log lines would only drown the fuzzer's own output.
    static const engine::LogSink previous =
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const engine::BMFontData font = engine::BMFontReader::parse(input, "fuzz.fnt");
    if (font.empty()) return 0;
    engine::layoutBMFont(font, "Hola, qu\xc3\xa9 tal\nA\xc3\xb1o nuevo", 40,
                         engine::TextHAlignment::Center);
    // The input as text too: broken UTF-8 and long words against a narrow line.
    engine::layoutBMFont(font, input.substr(0, 512), 16, engine::TextHAlignment::Right);
    return 0;
}
