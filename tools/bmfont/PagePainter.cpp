/*
 * Fills an RGBA surface with clear white, then copies each glyph's coverage into the alpha bytes
 * at its packed place; nothing is clipped, so the page must be the one those places were computed
 * for.
 */
#include "bmfont/PagePainter.h"

namespace bmfont {

SurfacePtr PagePainter::paint(const std::vector<Glyph>& glyphs, PageSize page) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, page.width, page.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return surface;
    for (int y = 0; y < page.height; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond width * 4 bytes.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < page.width; ++x) {
            uint8_t* pixel = row + x * 4;
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = 0;
        }
    }
    for (const Glyph& g : glyphs) {
        for (int y = 0; y < g.height; ++y) {
            auto* row = static_cast<uint8_t*>(surface->pixels) + (g.y + y) * surface->pitch;
            for (int x = 0; x < g.width; ++x)
                row[(g.x + x) * 4 + 3] = g.alpha[static_cast<size_t>(y * g.width + x)];
        }
    }
    return surface;
}

}  // namespace bmfont
