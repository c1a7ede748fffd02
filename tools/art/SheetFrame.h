#pragma once

#include <string>

#include "PixelRect.h"

namespace art {

// One packed frame as the sheet's readers see it.
struct SheetFrame {
    std::string name;
    PixelRect rect;             // in the sheet texture
    PixelRect sourceColorRect;  // where the kept part sat in the untrimmed picture (y down)
    PixelSize sourceSize;       // the untrimmed picture
    int offsetX = 0;            // kept centre minus untrimmed centre, y up
    int offsetY = 0;
    FrameAnchor anchor;  // written only for a skeleton's images
};

}  // namespace art
