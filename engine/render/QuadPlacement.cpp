#include "engine/render/QuadPlacement.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kExactness = QuadPlacement::kExactness;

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

// The angle of (x, y) in radians, like std::atan2 to within 2e-7 (a ten-thousandth of a pixel
// across a thousand-pixel quad), at a fraction of its cost: every turned quad needs one.
// Folds the ratio into [0, tan(pi/8)] and sums the arctangent series there; written with
// selects rather than branches, since quads turn every which way.
float fastAtan2(float y, float x) {
    const float ax = std::fabs(x), ay = std::fabs(y);
    const float longer = std::fmax(ax, ay);
    if (!(longer > 0)) return 0;
    const float ratio = std::fmin(ax, ay) / longer;
    const bool folded = ratio > 0.41421356f;  // atan r = pi/4 + atan((r - 1) / (r + 1))
    const float z = folded ? (ratio - 1) / (ratio + 1) : ratio;
    const float z2 = z * z;
    const float series =
        z *
        (1 + z2 * (-1.0f / 3 +
                   z2 * (1.0f / 5 + z2 * (-1.0f / 7 + z2 * (1.0f / 9 + z2 * (-1.0f / 11 +
                                                                             z2 * (1.0f / 13)))))));
    float angle = (folded ? 0.78539816f : 0.0f) + series;
    angle = ay > ax ? 1.57079633f - angle : angle;
    angle = x < 0 ? 3.14159265f - angle : angle;
    return std::copysign(angle, y);
}

// Quarter turns have fast exact paths in SDL, but only at exactly 0, 90, 180 or 270 degrees.
double snappedAngle(float degrees) {
    const float quarters = nearestWhole(degrees * (1.0f / 90));  // atan2 keeps degrees within +-180
    return std::fabs(degrees - quarters * 90) <= kExactness ? quarters * 90.0 : degrees;
}

}  // namespace

void fitCopyBox(QuadPlacement& placed) {
    const Vec2 across = placed.across, down = placed.down;
    if (placed.path == QuadPlacement::Path::Copy) {
        placed.x = snapped(placed.origin.x);
        placed.y = snapped(placed.origin.y);
        placed.w = snapped(across.x);
        placed.h = snapped(down.y);
        return;
    }
    if (placed.path != QuadPlacement::Path::RotatedCopy) return;
    const Vec2 centre = placed.origin + (across + down) * 0.5f;
    placed.w = snapped(across.length());
    placed.h = snapped(down.length());
    placed.x = snapped(centre.x - placed.w * 0.5f);
    placed.y = snapped(centre.y - placed.h * 0.5f);
    placed.angle = snappedAngle(radiansToDegrees(fastAtan2(across.y, across.x)));
    placed.flipVertical = cross(across, down) < 0;
}

void snapCopyToPixelEdges(QuadPlacement& placed) {
    const bool ownFootprint = placed.path == QuadPlacement::Path::Copy ||
                              (placed.path == QuadPlacement::Path::RotatedCopy &&
                               (placed.angle == 0 || placed.angle == 180 || placed.angle == -180));
    if (!ownFootprint || !(std::fabs(placed.x) + std::fabs(placed.w) < 1e6f) ||
        !(std::fabs(placed.y) + std::fabs(placed.h) < 1e6f))
        return;
    const float left = nearestWhole(placed.x), top = nearestWhole(placed.y);
    placed.w = nearestWhole(placed.x + placed.w) - left;
    placed.h = nearestWhole(placed.y + placed.h) - top;
    placed.x = left;
    placed.y = top;
}

QuadPlacement snappedCopyBox(QuadPlacement::Path path, Vec2 origin, Vec2 across, Vec2 down) {
    QuadPlacement placed;
    placed.path = path;
    placed.origin = origin;
    placed.across = across;
    placed.down = down;
    fitCopyBox(placed);
    snapCopyToPixelEdges(placed);
    return placed;
}

QuadPlacement placeQuad(const Rect& quad, bool rotated, bool flipX, bool flipY,
                        const AffineTransform& toTarget) {
    QuadPlacement placed = edgesOfQuad(quad, rotated, flipX, flipY, toTarget);
    fitCopyBox(placed);
    return placed;
}

}  // namespace engine
