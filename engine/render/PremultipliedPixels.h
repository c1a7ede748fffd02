#pragma once

struct SDL_Surface;

namespace engine {

// A copy of the pixels as 32-bit ARGB (SDL_PIXELFORMAT_ARGB8888) multiplied by their alpha, the
// form a compositor on the CPU blends; `alreadyPremultiplied` pixels are only converted. Null,
// with SDL's error set, when they cannot be converted or there is no memory.
SDL_Surface* premultipliedArgb(const SDL_Surface& from, bool alreadyPremultiplied);

}  // namespace engine
