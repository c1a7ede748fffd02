/*
 * Allocates pictures and copies blocks between them one row at a time, since a block's rows are
 * not adjacent in the larger picture. Callers must keep rectangles within bounds.
 */
#include "Image.h"

#include <algorithm>

namespace art {

// Both sides are widened before multiplying, so the pixel count is not computed in int.
Image::Image(int width, int height)
    : m_width(width),
      m_height(height),
      m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0u) {}

Image Image::crop(const PixelRect& rect) const {
    Image out(rect.width, rect.height);
    for (int row = 0; row < rect.height; ++row) {
        const uint32_t* from = m_pixels.data() + index(rect.x, rect.y + row);
        std::copy(from, from + rect.width, out.m_pixels.data() + out.index(0, row));
    }
    return out;
}

void Image::paste(const Image& source, int x, int y) {
    for (int row = 0; row < source.m_height; ++row) {
        const uint32_t* from = source.m_pixels.data() + source.index(0, row);
        // Pixels are replaced, not blended: transparent source pixels overwrite what was there.
        std::copy(from, from + source.m_width, m_pixels.data() + index(x, y + row));
    }
}

}  // namespace art
