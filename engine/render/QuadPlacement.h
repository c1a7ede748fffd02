#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/BitCast.h"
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

    // Below this many pixels of error over the whole quad a cheaper path is indistinguishable.
    static constexpr float kExactness = 1e-3f;
};

// `quad` is the picture's rectangle in node space (y up), `rotated` says the region holds the
// picture turned a quarter clockwise, and `toTarget` maps node space to target pixels.
QuadPlacement placeQuad(const Rect& quad, bool rotated, bool flipX, bool flipY,
                        const AffineTransform& toTarget);

// placeQuad in steps, for a renderer that may draw the quad as triangles and then needs no box:
// the corner and edges, the tests that choose the path, then the copy's box and turn.
// Inline: every quad drawn takes these steps.

// The corner and edges alone, as QuadPlacement has them.
struct QuadEdges {
    Vec2 origin;
    Vec2 across;
    Vec2 down;
};
inline QuadEdges quadEdges(const Rect& quad, bool rotated, bool flipX, bool flipY,
                           const AffineTransform& toTarget) {
    QuadEdges placed;
    // The upright picture's top-left corner in node space and its steps to the right and down
    // (node y runs up); flips start from the other side and step back.
    const float w = quad.size.width, h = quad.size.height;
    const Vec2 topLeft{flipX ? quad.getMaxX() : quad.getMinX(),
                       flipY ? quad.getMinY() : quad.getMaxY()};
    const float stepRight = flipX ? -w : w;
    const float stepDown = flipY ? h : -h;
    // Region rows run along the picture's rows, or up its columns when the packer turned it.
    // (Chosen coordinate by coordinate: a choice of whole points goes through integer
    // registers.)
    const Vec2 origin{topLeft.x, rotated ? topLeft.y + stepDown : topLeft.y};
    placed.origin = toTarget.apply(origin);
    if (rotated) {
        placed.across = {toTarget.c * -stepDown, toTarget.d * -stepDown};
        placed.down = {toTarget.a * stepRight, toTarget.b * stepRight};
    } else {
        placed.across = {toTarget.a * stepRight, toTarget.b * stepRight};
        placed.down = {toTarget.c * stepDown, toTarget.d * stepDown};
    }
    return placed;
}

// False for a quad with nothing visible, or nowhere (NaN, infinite): it takes no path.
// Asked of every quad, as one integer compare: the area's magnitude is a positive finite float
// just when its bits, less one, lie below those of the largest float.
inline bool coversPixels(Vec2 across, Vec2 down) {
    const uint32_t magnitude =
        bitCast<uint32_t>(across.x * down.y - across.y * down.x) & 0x7fffffffu;
    return magnitude - 1 < bitCast<uint32_t>(std::numeric_limits<float>::max());
}

// The region's rows run right and its columns down along the axes: a plain copy draws it.
inline bool staysUpright(Vec2 across, Vec2 down) {
    return std::fabs(across.y) + std::fabs(down.x) <= QuadPlacement::kExactness && across.x > 0 &&
           down.y > 0;
}

// The edges stay perpendicular, so a turned copy draws it: the far corner strays from where a
// perpendicular edge would put it by |across . down| / |across|, compared squared to spare a
// root and a division.
inline bool staysPerpendicular(Vec2 across, Vec2 down) {
    const float dot = across.dot(down);
    return dot * dot <=
           QuadPlacement::kExactness * QuadPlacement::kExactness * across.lengthSquared();
}

// The corner and edges with the path, without the copy's box.
inline QuadPlacement edgesOfQuad(const Rect& quad, bool rotated, bool flipX, bool flipY,
                                 const AffineTransform& toTarget) {
    const auto [origin, across, down] = quadEdges(quad, rotated, flipX, flipY, toTarget);
    QuadPlacement placed;
    placed.origin = origin;
    placed.across = across;
    placed.down = down;
    if (!coversPixels(across, down)) return placed;
    placed.path = staysUpright(across, down)         ? QuadPlacement::Path::Copy
                  : staysPerpendicular(across, down) ? QuadPlacement::Path::RotatedCopy
                                                     : QuadPlacement::Path::Geometry;
    return placed;
}

void fitCopyBox(QuadPlacement& placed);
// For a copy whose footprint is its own box (unturned, or turned half way round, as a mirror
// draws), moves the box's edges to the nearest pixel edges. SDL truncates a box's origin and
// size apart, which opens a pixel between pieces that meet off whole pixels.
void snapCopyToPixelEdges(QuadPlacement& placed);
// The box a copy along these edges is drawn in, fitted and snapped to pixel edges: what SDL's
// copy and the compositor's own both draw, so pieces meet the same way on either.
QuadPlacement snappedCopyBox(QuadPlacement::Path path, Vec2 origin, Vec2 across, Vec2 down);
// Whether the edges lie along the axes, so a turned copy would turn by whole quarters.
// Inline: asked of every turned quad.
inline bool turnsByQuarters(Vec2 across) {
    return std::fabs(across.x) <= QuadPlacement::kExactness ||
           std::fabs(across.y) <= QuadPlacement::kExactness;
}

}  // namespace engine
