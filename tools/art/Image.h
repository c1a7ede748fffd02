#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PixelRect.h"

namespace art {

// A picture in memory as cairo keeps it: 32-bit pixels, alpha in the top byte, colour
// premultiplied by alpha, rows top to bottom without padding.
class Image {
public:
    Image() = default;
    Image(int width, int height);  // fully transparent

    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelSize size() const { return {m_width, m_height}; }
    bool empty() const { return m_width == 0 || m_height == 0; }

    uint32_t pixel(int x, int y) const { return m_pixels[index(x, y)]; }
    void setPixel(int x, int y, uint32_t argb) { m_pixels[index(x, y)] = argb; }
    uint8_t alpha(int x, int y) const { return static_cast<uint8_t>(pixel(x, y) >> 24); }

    const uint32_t* data() const { return m_pixels.data(); }
    uint32_t* data() { return m_pixels.data(); }

    // The part inside `rect`, which must lie within the picture.
    Image crop(const PixelRect& rect) const;
    // Copies `source` whole with its top-left corner at (x, y); it must fit.
    void paste(const Image& source, int x, int y);

private:
    size_t index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

}  // namespace art
