#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>

#include "engine/base/Color.h"

// A small picture made pixel by pixel from a function of the pixel's column and row (row 0 at
// the top, as pictures are stored); null when SDL cannot make it. The caller frees it.
inline SDL_Surface* makePicture(int width, int height,
                                const std::function<engine::Color4B(int x, int y)>& pixel) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixel(x, y);
            row[4 * x + 0] = c.r;
            row[4 * x + 1] = c.g;
            row[4 * x + 2] = c.b;
            row[4 * x + 3] = c.a;
        }
    }
    return surface;
}

// Writes such a picture as a PNG, for tests that load textures.
inline bool writePicture(const std::filesystem::path& path, int width, int height,
                         const std::function<engine::Color4B(int x, int y)>& pixel) {
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* surface = makePicture(width, height, pixel);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}
