/*
 * Lays glyph boxes out in rows on a page. pack() sorts pointers to the caller's glyphs and tries
 * the candidate pages from the smallest up. fits() writes positions as it goes, so a failed try
 * leaves some behind, and the next try overwrites them from the first glyph on.
 */
#include "bmfont/PagePacker.h"

#include <algorithm>
#include <stdexcept>

namespace bmfont {

namespace {

// Power-of-two pages by growing area: 32x32, 64x32, 64x64, 128x64, ...
std::vector<PageSize> candidatePages() {
    std::vector<PageSize> pages;
    for (PageSize p{32, 32}; p.width <= PagePacker::kMaxSide;) {
        pages.push_back(p);
        if (p.width == p.height)
            p.width *= 2;
        else
            p.height *= 2;
    }
    return pages;
}

}  // namespace

PageSize PagePacker::pack(std::vector<Glyph>& glyphs) const {
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs)
        if (!g.blank()) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(),
                     [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
    for (PageSize page : candidatePages())
        if (fits(order, page)) return page;
    throw std::runtime_error("the glyphs do not fit on one page of " + std::to_string(kMaxSide) +
                             " x " + std::to_string(kMaxSide) + " pixels");
}

bool PagePacker::fits(const std::vector<Glyph*>& order, PageSize page) const {
    int x = m_padding;
    int y = m_padding;
    int shelfHeight = 0;
    for (Glyph* g : order) {
        // With padding 2 on a page 32 wide, glyphs 10 wide go to x = 2 and 14; a third would need
        // 26 + 10 + 2 = 38, so it starts a new shelf.
        if (x + g->width + m_padding > page.width) {
            x = m_padding;
            y += shelfHeight + m_padding;
            shelfHeight = 0;
        }
        // Width is tested again after the wrap, because a glyph wider than the page fails on an
        // empty shelf too.
        if (x + g->width + m_padding > page.width || y + g->height + m_padding > page.height)
            return false;
        g->x = x;
        g->y = y;
        x += g->width + m_padding;
        shelfHeight = std::max(shelfHeight, g->height);
    }
    return true;
}

}  // namespace bmfont
