#pragma once

#include <optional>
#include <string>

namespace bmfont {

// What the command line asks for:
//   pelorin_bmfont --font FILE.ttf --size PIXELS --face NAME --out FILE.fnt
// The page picture is written beside the .fnt file as NAME_0.png, NAME being the .fnt's stem.
struct ToolOptions {
    std::string fontFile;
    int pixelSize = 0;
    std::string face;
    std::string outFile;

    // Nothing, with the reason in `error`, for a missing, unknown or bad option.
    static std::optional<ToolOptions> parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};

}  // namespace bmfont
