#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Noise in every byte, so each channel's place and the multiply's rounding show; an odd width
// leaves padding at the end of each row of the 24-bit layout.
SurfacePtr noise(Uint32 format, int w, int h, bool opaque) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 0, format), SDL_FreeSurface);
    std::mt19937 random(7);
    auto* bytes = static_cast<uint8_t*>(surface->pixels);
    for (int i = 0; i < surface->pitch * h; ++i) bytes[i] = static_cast<uint8_t>(random());
    if (opaque && SDL_ISPIXELFORMAT_ALPHA(format))
        for (int i = 3; i < surface->pitch * h; i += 4) bytes[i] = 255;
    return surface;
}

// What SDL itself makes of the pixels: its converter into ARGB, then its multiply.
SurfacePtr multipliedBySdl(const SDL_Surface& from) {
    SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, SDL_PIXELFORMAT_ARGB8888),
                    SDL_FreeSurface);
    SDL_ConvertPixels(from.w, from.h, from.format->format, from.pixels, from.pitch,
                      SDL_PIXELFORMAT_ARGB8888, made->pixels, made->pitch);
    SDL_PremultiplyAlpha(from.w, from.h, SDL_PIXELFORMAT_ARGB8888, made->pixels, made->pitch,
                         SDL_PIXELFORMAT_ARGB8888, made->pixels, made->pitch);
    return made;
}

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const uint8_t*>(b.pixels) + y * b.pitch, 4 * a.w) != 0)
            return false;
    return true;
}

}  // namespace

// Opaque pictures skip the multiply (they are their own premultiplied form); every picture must
// still come out as SDL's multiply makes it.
TEST(Texture2DPremultiplied, EveryPictureComesOutAsSdlMultipliesIt) {
    const struct {
        const char* name;
        Uint32 format;
        bool opaque;
    } kCases[] = {
        {"no alpha channel", SDL_PIXELFORMAT_RGB24, true},
        {"alpha all full", SDL_PIXELFORMAT_RGBA32, true},
        {"alpha varies", SDL_PIXELFORMAT_RGBA32, false},
    };
    for (const auto& row : kCases) {
        SurfacePtr from = noise(row.format, 37, 11, row.opaque);
        SurfacePtr expected = multipliedBySdl(*from);
        RefPtr<Texture2D> texture = Texture2D::createWithSurface(from.release());
        EXPECT_EQ(texture->isOpaque(), row.opaque) << row.name;
        const SDL_Surface* made = texture->premultipliedPixels();
        ASSERT_NE(made, nullptr) << row.name;
        EXPECT_TRUE(samePixels(*made, *expected)) << row.name;
    }
}
