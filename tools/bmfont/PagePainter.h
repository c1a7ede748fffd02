#pragma once

#include <vector>

#include "bmfont/Glyph.h"
#include "bmfont/PagePacker.h"
#include "bmfont/SdlHandles.h"

namespace bmfont {

// The page picture: every glyph's coverage as the alpha of white pixels at its packed place.
// Empty pixels are white too, fully transparent, so a filtered edge never turns grey.
class PagePainter {
public:
    // Null when SDL cannot make the surface.
    static SurfacePtr paint(const std::vector<Glyph>& glyphs, PageSize page);
};

}  // namespace bmfont
