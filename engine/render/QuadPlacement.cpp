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

// Rounds by truncating a shifted value, without a library call; only for |value| < 1e6.
float nearestWhole(float value) {
    return static_cast<float>(static_cast<int>(value + (value < 0 ? -0.5f : 0.5f)));
}

// SDL truncates destination boxes to whole pixels, so 31.99998 would lose a pixel (and on the
// software renderer force a rescale); values that are whole within rounding error become whole.
float snapped(float value) {
    if (!(std::fabs(value) < 1e6f)) return value;  // nothing left to snap out there
    const float whole = nearestWhole(value);
    return std::fabs(value - whole) <= kExactness ? whole : value;
}

// Quarter turns have fast exact paths in SDL, but only at exactly 0, 90, 180 or 270 degrees.
double snappedAngle(float degrees) {
    const float quarters = nearestWhole(degrees / 90);  // atan2 keeps degrees within +-180
    return std::fabs(degrees - quarters * 90) <= kExactness ? quarters * 90.0 : degrees;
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
        placed.x = snapped(placed.origin.x);
        placed.y = snapped(placed.origin.y);
        placed.w = snapped(across.x);
        placed.h = snapped(down.y);
        return placed;
    }

    const float acrossLength = across.length();
    const float downLength = down.length();
    // How far the far corner strays from where a perpendicular edge would put it.
    const float shear = std::fabs(across.dot(down)) / acrossLength;
    if (shear <= kExactness) {
        placed.path = QuadPlacement::Path::RotatedCopy;
        const Vec2 centre = placed.origin + (across + down) * 0.5f;
        placed.w = snapped(acrossLength);
        placed.h = snapped(downLength);
        placed.x = snapped(centre.x - placed.w * 0.5f);
        placed.y = snapped(centre.y - placed.h * 0.5f);
        placed.angle = snappedAngle(radiansToDegrees(std::atan2(across.y, across.x)));
        placed.flipVertical = area < 0;
        return placed;
    }

    placed.path = QuadPlacement::Path::Geometry;
    return placed;
}

}  // namespace engine
