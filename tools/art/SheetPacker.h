#pragma once

#include <optional>
#include <vector>

#include "PixelRect.h"

namespace art {

// Where each frame of a sheet goes and how large the sheet is.
struct PackedSheet {
    PixelSize size;
    std::vector<PixelRect> placements;  // in the order of the sizes asked for
};

// Packs frames into one sheet with a skyline: frames go tallest first into the lowest spot
// that fits, trying a range of sheet widths and keeping the one with the smallest area. Frames
// keep `padding` pixels between each other so linear filtering never bleeds a neighbour in; the
// sheet has no border, because nothing lies beyond its edge to bleed.
class SheetPacker {
public:
    static constexpr int kDefaultPadding = 2;
    static constexpr int kMaxSide = 4096;

    // Nothing (and a log line) when there are no frames, a frame has no area, or the frames
    // cannot fit in a sheet of at most maxSide on each side.
    static std::optional<PackedSheet> pack(const std::vector<PixelSize>& frames,
                                           int padding = kDefaultPadding, int maxSide = kMaxSide);
};

}  // namespace art
