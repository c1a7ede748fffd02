// The fast PNG decoder reads picture files from the resource folder, which a player's disk may
// damage: whatever the bytes, it ends, and a picture it gives is one of the two layouts it makes,
// of a size a renderer takes.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/render/PlainPngDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SDL_Surface* surface = engine::decodePlainPng(fuzz::asText(data, size));
    if (!surface) return 0;
    const Uint32 format = surface->format->format;
    fuzz::check(format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_RGBA32,
                "truecolour, with or without alpha");
    fuzz::check(surface->w >= 1 && surface->w <= 16384 && surface->h >= 1 && surface->h <= 16384,
                "a size a renderer takes");
    SDL_FreeSurface(surface);
    return 0;
}
