#pragma once

#include <string>
#include <vector>

#include "PixelRect.h"
#include "SheetFrame.h"

namespace art {

// Writes the texture-atlas property list the sprite-frame cache loads (format 2): a "frames"
// dict from frame name to frame, offset, rotated (always false), sourceColorRect and
// sourceSize in the brace forms, and a "metadata" dict with format, textureFileName and size.
class AtlasPlistWriter {
public:
    // Frames are written in byte order of their names, so the file does not change when the
    // manifest lists them in another order.
    static std::string write(const std::string& textureFileName, PixelSize sheetSize,
                             std::vector<SheetFrame> frames);
};

}  // namespace art
