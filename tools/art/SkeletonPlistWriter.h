#pragma once

#include <string>
#include <vector>

#include "PixelRect.h"
#include "SheetFrame.h"

namespace art {

// Writes the property list of a skeleton's images: the sprite-frame cache's format 3
// (textureRect, spriteSize, spriteOffset, spriteSourceSize, textureRotated) with each frame's
// anchorPoint, which a skeleton part takes whenever it shows that frame, and the texture named
// both in metadata and in metadata/target, where the skeleton loader looks for it.
class SkeletonPlistWriter {
public:
    // Frames are written in byte order of their names, as the atlas writer does.
    static std::string write(const std::string& textureFileName, PixelSize sheetSize,
                             std::vector<SheetFrame> frames);
};

}  // namespace art
