#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/PlainPngDecoder.h"
#include "helpers/PictureFiles.h"

namespace {

// A picture with gradients, edges and noise, so the writer picks every row filter.
engine::Color4B busyPixel(int x, int y) {
    const uint32_t noise = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u);
    return {static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 13 + (x > 20 ? 90 : 0)),
            static_cast<uint8_t>(noise >> 7), static_cast<uint8_t>(x < 5 ? 255 : noise >> 3)};
}

// The PNG SDL_image writes for the busy picture converted to `format`.
std::string pngBytes(Uint32 format) {
    SDL_Surface* rgba = makePicture(37, 23, busyPixel);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rgba, format, 0);
    SDL_FreeSurface(rgba);
    std::vector<char> buffer(1 << 16);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const bool saved = converted && IMG_SavePNG_RW(converted, out, 0) == 0;
    const auto size = static_cast<size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    SDL_FreeSurface(converted);
    return saved ? std::string(buffer.data(), size) : std::string();
}

std::string withByteFlipped(std::string bytes, size_t fromEnd) {
    bytes[bytes.size() - fromEnd] ^= 0x40;
    return bytes;
}

bool sameAsSdlImage(SDL_Surface* decoded, const std::string& bytes) {
    SDL_Surface* reference = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    bool same = reference && reference->format->format == decoded->format->format &&
                reference->w == decoded->w && reference->h == decoded->h;
    for (int y = 0; same && y < reference->h; ++y)
        same = std::memcmp(static_cast<char*>(reference->pixels) + y * reference->pitch,
                           static_cast<char*>(decoded->pixels) + y * decoded->pitch,
                           size_t(reference->w) * reference->format->BytesPerPixel) == 0;
    SDL_FreeSurface(reference);
    return same;
}

// Truecolour files are decoded to exactly what SDL_image gives; any other file, and any damage,
// is left to SDL_image (null), which reads what it can and reports the rest.
TEST(PlainPngDecoder, DecodesTheArtsPngsAsSdlImageAndLeavesTheRestToIt) {
    const std::string rgba = pngBytes(SDL_PIXELFORMAT_RGBA32);
    const std::string rgb = pngBytes(SDL_PIXELFORMAT_RGB24);
    ASSERT_FALSE(rgba.empty());
    ASSERT_FALSE(rgb.empty());
    struct Case {
        const char* name;
        std::string bytes;
        bool decoded;
    };
    const Case cases[] = {
        {"truecolour with alpha", rgba, true},
        {"truecolour", rgb, true},
        {"paletted", pngBytes(SDL_PIXELFORMAT_INDEX8), false},
        {"picture data damaged", withByteFlipped(rgba, 40), false},
        {"cut short", rgba.substr(0, rgba.size() / 2), false},
        {"no end chunk", rgba.substr(0, rgba.size() - 12), false},
        {"signature only", rgba.substr(0, 8), false},
        {"not a PNG", "\xff\xd8\xff\xe0 a JPEG, say", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* decoded = engine::decodePlainPng(c.bytes);
        EXPECT_EQ(decoded != nullptr, c.decoded);
        if (decoded) {
            EXPECT_TRUE(sameAsSdlImage(decoded, c.bytes));
        }
        SDL_FreeSurface(decoded);
    }
}

}  // namespace
