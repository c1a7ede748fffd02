#pragma once

// Integer pixel geometry of the art tool. Pictures are rasterised and packed in whole pixels, so
// nothing here needs the engine's float types.
namespace art {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// x and y are the top-left corner, y growing downwards as in the sheet texture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool intersects(const PixelRect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    bool operator==(const PixelRect&) const = default;
};

// A point inside a picture as fractions of its size, x to the right and y upwards: the anchor
// point of the engine's sprites.
struct FrameAnchor {
    double x = 0.5;
    double y = 0.5;

    bool operator==(const FrameAnchor&) const = default;
};

}  // namespace art
