#pragma once

#include "Image.h"
#include "PixelRect.h"

namespace art {

// A frame with its fully transparent border cut away, and where the kept part sat in the
// picture as drawn, so the engine can put it back in place.
struct TrimmedFrame {
    Image image;           // the kept part
    PixelRect sourceRect;  // where it sat in the untrimmed picture (y down)
    PixelSize sourceSize;  // the untrimmed picture

    // Offset of the kept part's centre from the untrimmed centre, y pointing up as the sprite
    // frames want it. Always whole pixels: trimming keeps the cut on both sides of equal parity.
    int offsetX() const;
    int offsetY() const;

    // Cuts the transparent border of `picture`. The kept box grows by a pixel where needed so
    // the offsets stay whole. A wholly transparent picture keeps a tiny centred box (a frame of
    // zero size would not draw at all). With `trim` false the picture is kept whole.
    static TrimmedFrame fromImage(const Image& picture, bool trim = true);
};

}  // namespace art
