/*
 * Computes rectangle bounds and affine maps; translate, rotate and scale each return a new map
 * whose added step acts on a point before the existing map does, the opposite order to concat.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

// A zero-size rectangle still counts as a point: {0, 0, 0, 0} with {10, 10, 5, 5} gives {0, 0, 15,
// 15}.
Rect Rect::unionWithRect(const Rect& o) const {
    float minX = std::min(getMinX(), o.getMinX());
    float minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX());
    float maxY = std::max(getMaxY(), o.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect AffineTransform::apply(const Rect& r) const {
    // A turn can make any corner the extreme one: {0, 0, 2, 1} turned by 90 degrees becomes {-1,
    // 0, 1, 2}.
    Vec2 p[4] = {apply(Vec2{r.getMinX(), r.getMinY()}), apply(Vec2{r.getMaxX(), r.getMinY()}),
                 apply(Vec2{r.getMinX(), r.getMaxY()}), apply(Vec2{r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::translate(float x, float y) const {
    // The offset passes through a to d, so translate(10, 0) on a map scaling by 2 adds 20 to tx.
    return make(a, b, c, d, tx + a * x + c * y, ty + b * x + d * y);
}

AffineTransform AffineTransform::rotate(float radians) const {
    float s = std::sin(radians), co = std::cos(radians);
    return make(a * co + c * s, b * co + d * s, c * co - a * s, d * co - b * s, tx, ty);
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    return make(a * sx, b * sx, c * sy, d * sy, tx, ty);
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    if (det == 0) return identity();  // a collapsed node has no meaningful inverse
    float k = 1.0f / det;
    // Scaling by 2 with tx 10 inverts to scaling by 0.5 with tx -5.
    return make(k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty));
}

}  // namespace engine
