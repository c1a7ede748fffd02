#pragma once

#include <vector>

#include "bmfont/Glyph.h"

namespace bmfont {

struct PageSize {
    int width = 0;
    int height = 0;
};

// Puts glyphs on one page in shelves, tallest first, with `padding` clear pixels around each
// (so filtering never bleeds one glyph into another), on the smallest power-of-two page that
// holds them all. Glyphs without ink take no room and stay at (0, 0).
class PagePacker {
public:
    static constexpr int kMaxSide = 4096;

    explicit PagePacker(int padding) : m_padding(padding) {}

    // Sets every glyph's x and y; throws std::runtime_error when even the largest page is full.
    PageSize pack(std::vector<Glyph>& glyphs) const;

private:
    bool fits(const std::vector<Glyph*>& order, PageSize page) const;

    int m_padding;
};

}  // namespace bmfont
