/*
 * Plain float value types for points, sizes and rectangles, and the affine map that carries them
 * from one coordinate space to another. A rectangle stores an origin and a size, and its edges and
 * tests are derived from those on each call. Maps are combined with concat, or built up by
 * translate, rotate and scale, and then applied to points, sizes or whole rectangles. Except for
 * the compound assignments on Vec2, the operations leave their operands unchanged and return a new
 * value.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison of floats; use fuzzyEquals for values that went through arithmetic.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing distances, without the square root.
    float lengthSquared() const { return x * x + y * y; }
    float distance(Vec2 o) const { return (*this - o).length(); }
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    Vec2 normalized() const {
        float l = length();
        // The zero vector has no direction and comes back as zero instead of being divided by 0.
        return l > 0 ? *this / l : Vec2{};
    }
    // Tests each axis on its own, so the tolerance is a square: with eps 1, (0, 0) and (1, 1)
    // match although they are about 1.41 apart.
    bool fuzzyEquals(Vec2 o, float eps) const {
        return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
    }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr Size operator+(Size o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(Size o) const { return {width - o.width, height - o.height}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    // The min and max names hold only while width and height are not negative; nothing here
    // normalizes a negative size.
    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr bool operator==(const Rect&) const = default;

    // Edges count as inside, so a touch on the border of a button hits it.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        // Two rectangles miss each other only when a gap separates them on some axis. Shared edges
        // count as a hit: {0, 0, 10, 10} and {10, 0, 5, 5} intersect.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& o) const;
};

// Affine map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    // (a, b) is where the unit x step lands and (c, d) where the unit y step lands; the defaults
    // are the identity.
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
        AffineTransform t;
        t.a = a;
        t.b = b;
        t.c = c;
        t.d = d;
        t.tx = tx;
        t.ty = ty;
        return t;
    }
    constexpr bool operator==(const AffineTransform&) const = default;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out tx and ty, since a size has no position. A turn can make a side negative: {2, 1}
    // turned by 90 degrees gives {-1, 2}.
    constexpr Size applyToSize(Size s) const {
        return {a * s.width + c * s.height, b * s.width + d * s.height};
    }
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    // this followed by `then`: first apply *this, then `then`.
    // Inline: the scene graph does this once per node per frame.
    constexpr AffineTransform concat(const AffineTransform& t) const {
        // Order matters: moving by 5 and then scaling by 2 gives tx 10, while scaling first and
        // then moving gives tx 5.
        return make(a * t.a + b * t.c, a * t.b + b * t.d, c * t.a + d * t.c, c * t.b + d * t.d,
                    tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty);
    }
    AffineTransform translate(float x, float y) const;
    AffineTransform rotate(float radians) const;
    AffineTransform scale(float sx, float sy) const;
    AffineTransform invert() const;
    // Exact, so a map that has picked up rounding error does not count as identity.
    bool isIdentity() const { return *this == identity(); }
};

constexpr float degreesToRadians(float d) {
    return d * 0.01745329252f;
}
constexpr float radiansToDegrees(float r) {
    return r * 57.29577951f;
}

}  // namespace engine
