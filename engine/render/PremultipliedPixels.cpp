/*
 * Converts a surface into a newly allocated ARGB one, then multiplies by alpha in place; the &&
 * chain stops at the first step that fails.
 */
#include "engine/render/PremultipliedPixels.h"

#include <SDL.h>

namespace engine {

SDL_Surface* premultipliedArgb(const SDL_Surface& from, bool alreadyPremultiplied) {
    const Uint32 argb = SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, argb);
    // Into ARGB first: SDL premultiplies 32-bit layouts only.
    const bool converted = made &&
                           SDL_ConvertPixels(from.w, from.h, from.format->format, from.pixels,
                                             from.pitch, argb, made->pixels, made->pitch) == 0 &&
                           (alreadyPremultiplied ||
                            SDL_PremultiplyAlpha(made->w, made->h, argb, made->pixels, made->pitch,
                                                 argb, made->pixels, made->pitch) == 0);
    // Ownership passes to the caller, who frees it with SDL_FreeSurface.
    if (converted) return made;
    // Still null if the allocation failed, which SDL_FreeSurface ignores.
    SDL_FreeSurface(made);
    return nullptr;
}

}  // namespace engine
