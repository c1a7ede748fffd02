#pragma once

#include <cstdint>
#include <vector>

namespace bmfont {

// One character as the bitmap font describes it: its coverage picture (tightly cropped, row by
// row, one alpha byte per pixel), where that picture sits relative to the pen and the top of
// the line, how far the pen moves, and where the packer put it on the page.
struct Glyph {
    char32_t id = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;  // width * height coverage values
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int x = 0;  // on the page, set by the packer
    int y = 0;

    bool blank() const { return width == 0 || height == 0; }
};

}  // namespace bmfont
