#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/data/Value.h"

namespace engine {

// One frame of a sprite sheet as its property list describes it, in texture pixels.
struct SpriteSheetFrame {
    std::string name;
    // Upright size: a rotated frame covers the rectangle with width and height swapped.
    Rect rect;
    bool rotated = false;
    // The trimmed picture's centre relative to the untrimmed one's, y up.
    Vec2 offset;
    Size originalSize;
    // Further names for the same picture (format 3).
    std::vector<std::string> aliases;

    bool operator==(const SpriteSheetFrame&) const = default;
};

struct SpriteSheetDescription {
    std::vector<SpriteSheetFrame> frames;
    // metadata.textureFileName as written (relative to the sheet's folder), "" when absent.
    std::string textureFileName;
};

// Reads the texture-atlas property lists that sheet packers write, formats 0 to 3:
//   0: x, y, width, height, offsetX, offsetY, originalWidth, originalHeight
//   1, 2: frame, offset, sourceSize (and from 2 on, rotated)
//   3: textureRect, textureRotated, spriteOffset, spriteSourceSize, spriteSize, aliases
// The format comes from metadata.format (0 when there is no metadata). A sheet without a frames
// dictionary or of another format gives nothing; a frame that is not a dictionary or whose
// rectangle is missing or malformed is skipped. Each fault is one log line naming `source`.
class SpriteSheetReader {
public:
    static std::optional<SpriteSheetDescription> read(const ValueMap& sheet,
                                                      const std::string& source);
};

}  // namespace engine
