#include "engine/render/QuadPlacement.h"

#include <cmath>

namespace engine {

namespace {

// Below this many pixels of error over the whole quad a cheaper path is indistinguishable.
constexpr float kExactness = 1e-3f;

// The node-space point showing picture coordinate (u, v): u runs right and v down the upright
// picture, both in [0, 1].
Vec2 picturePoint(const Rect& quad, bool flipX, bool flipY, float u, float v) {
    if (flipX) u = 1 - u;
    if (flipY) v = 1 - v;
    return {quad.getMinX() + u * quad.size.width, quad.getMaxY() - v * quad.size.height};
}

// The node-space point under region coordinate (p, q): p runs along the region's rows, q down
// its columns. A rotated region holds the picture turned a quarter clockwise, so its rows run up
// the picture.
Vec2 regionPoint(const Rect& quad, bool rotated, bool flipX, bool flipY, float p, float q) {
    if (rotated) return picturePoint(quad, flipX, flipY, q, 1 - p);
    return picturePoint(quad, flipX, flipY, p, q);
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

QuadPlacement placeQuad(const Rect& quad, bool rotated, bool flipX, bool flipY,
                        const AffineTransform& toTarget) {
    QuadPlacement placed;
    auto at = [&](float p, float q) {
        return toTarget.apply(regionPoint(quad, rotated, flipX, flipY, p, q));
    };
    placed.origin = at(0, 0);
    placed.across = at(1, 0) - placed.origin;
    placed.down = at(0, 1) - placed.origin;

    const Vec2 across = placed.across, down = placed.down;
    const float area = cross(across, down);
    if (!(std::fabs(area) > 0)) return placed;  // nothing visible (also rejects NaN)

    if (std::fabs(across.y) + std::fabs(down.x) <= kExactness && across.x > 0 && down.y > 0) {
        placed.path = QuadPlacement::Path::Copy;
        placed.x = placed.origin.x;
        placed.y = placed.origin.y;
        placed.w = across.x;
        placed.h = down.y;
        return placed;
    }

    const float acrossLength = across.length();
    const float downLength = down.length();
    // How far the far corner strays from where a perpendicular edge would put it.
    const float shear = std::fabs(across.dot(down)) / acrossLength;
    if (shear <= kExactness) {
        placed.path = QuadPlacement::Path::RotatedCopy;
        const Vec2 centre = placed.origin + (across + down) * 0.5f;
        placed.w = acrossLength;
        placed.h = downLength;
        placed.x = centre.x - acrossLength * 0.5f;
        placed.y = centre.y - downLength * 0.5f;
        placed.angle = radiansToDegrees(std::atan2(across.y, across.x));
        placed.flipVertical = area < 0;
        return placed;
    }

    placed.path = QuadPlacement::Path::Geometry;
    return placed;
}

}  // namespace engine
