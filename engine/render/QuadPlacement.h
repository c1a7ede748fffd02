#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Where a texture region lands in target pixels (origin top-left, y down) and the cheapest SDL
// call that draws it exactly there: a plain stretched copy when the region keeps its
// orientation on axis-aligned edges, a rotated (and possibly mirrored) copy while its edges stay
// perpendicular, and triangles for anything sheared.
struct QuadPlacement {
    enum class Path { None, Copy, RotatedCopy, Geometry };
    Path path = Path::None;

    // The region's top-left corner and its two edges: `across` runs along the region's rows,
    // `down` along its columns.
    Vec2 origin;
    Vec2 across;
    Vec2 down;

    // For the copies: the unrotated destination box, the clockwise turn about its centre in
    // degrees, and whether the region is mirrored top to bottom before turning.
    float x = 0, y = 0, w = 0, h = 0;
    double angle = 0;
    bool flipVertical = false;

    Vec2 corner(float u, float v) const { return origin + across * u + down * v; }
};

// `quad` is the picture's rectangle in node space (y up), `rotated` says the region holds the
// picture turned a quarter clockwise, and `toTarget` maps node space to target pixels.
QuadPlacement placeQuad(const Rect& quad, bool rotated, bool flipX, bool flipY,
                        const AffineTransform& toTarget);

// placeQuad in two steps, for a renderer that may draw the quad as triangles and then needs no
// box: the corner and edges with the path, then the copy's box and turn.
QuadPlacement edgesOfQuad(const Rect& quad, bool rotated, bool flipX, bool flipY,
                          const AffineTransform& toTarget);
void fitCopyBox(QuadPlacement& placed);
// For a copy whose footprint is its own box (unturned, or turned half way round, as a mirror
// draws), moves the box's edges to the nearest pixel edges. SDL truncates a box's origin and
// size apart, which opens a pixel between pieces that meet off whole pixels.
void snapCopyToPixelEdges(QuadPlacement& placed);
// Whether the edges lie along the axes, so a turned copy would turn by whole quarters.
bool turnsByQuarters(const QuadPlacement& placed);

}  // namespace engine
