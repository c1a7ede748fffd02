/*
 * Reads the command line as pairs of option and value, stopping at the first bad one with a
 * message in `error`, and checks at the end that all four options were given. An option given
 * twice keeps its last value.
 */
#include "bmfont/ToolOptions.h"

#include <charconv>
#include <string_view>

namespace bmfont {

namespace {

// Large enough for any interface text, small enough that 190 glyphs fit one 4096 page.
constexpr int kMaxPixelSize = 256;

// from_chars stops at the first character it cannot use, so the end test is what rejects "32px"; a
// number too large for int comes back as an error code.
bool parseSize(std::string_view text, int& size) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    return ec == std::errc() && end == text.data() + text.size() && size > 0 &&
           size <= kMaxPixelSize;
}

}  // namespace

const char* ToolOptions::usage() {
    return "usage: pelorin_bmfont --font FILE.ttf --size PIXELS --face NAME --out FILE.fnt";
}

std::optional<ToolOptions> ToolOptions::parse(int argc, const char* const* argv,
                                              std::string& error) {
    ToolOptions options;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view key = argv[i];
        if (i + 1 >= argc) {
            error = "no value after " + std::string(key);
            return std::nullopt;
        }
        const std::string value = argv[i + 1];
        if (key == "--font") {
            options.fontFile = value;
        } else if (key == "--size") {
            if (!parseSize(value, options.pixelSize)) {
                error = "--size wants a whole number of pixels from 1 to " +
                        std::to_string(kMaxPixelSize) + ", not \"" + value + "\"";
                return std::nullopt;
            }
        } else if (key == "--face") {
            options.face = value;
        } else if (key == "--out") {
            options.outFile = value;
        } else {
            error = "unknown option " + std::string(key);
            return std::nullopt;
        }
    }
    // parseSize() lets no 0 through, so a pixelSize of 0 means --size was not given. An empty
    // value counts as missing too.
    if (options.fontFile.empty() || options.pixelSize == 0 || options.face.empty() ||
        options.outFile.empty()) {
        error = "--font, --size, --face and --out are all needed";
        return std::nullopt;
    }
    return options;
}

}  // namespace bmfont
