#pragma once

#include <string_view>

struct SDL_Surface;

namespace engine {

// The PNGs the game's art is made of (8-bit truecolour, with or without alpha, not interlaced),
// decoded with libdeflate: zlib's inflate spends most of a start-up's decoding on the long runs
// of a plain background, which libdeflate copies many times faster. The surface is what SDL_image
// gives for the same file (RGB24 or RGBA32, the same bytes). Null, having logged nothing, for
// every other file, damaged ones included: SDL_image then reads it and says what is wrong.
SDL_Surface* decodePlainPng(std::string_view bytes);

}  // namespace engine
