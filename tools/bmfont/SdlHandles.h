#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace bmfont {

// Owners for the SDL objects the tool makes, so every early return frees them.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

}  // namespace bmfont
