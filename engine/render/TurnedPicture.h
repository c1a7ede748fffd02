#pragma once

#include <SDL.h>

namespace engine {

// A region of a picture turned clockwise by `degrees` (as seen on a screen whose y runs down),
// sampled bilinearly on the CPU: a new RGBA32 surface (the caller frees it) whose size is the
// turned region's bounding box with a pixel to spare on each side, so the smoothed edges fit,
// and whose centre is the region's centre. What lies outside the region is transparent.
// Filtering is done on premultiplied colour, so transparent pixels bring no dark fringe in; the
// result is in straight alpha, or premultiplied when the pixels were (`premultiplied`). Null
// (logged) when the region is not inside the picture or its pixel format cannot be read.
SDL_Surface* turnPicture(const SDL_Surface& pixels, const SDL_Rect& region, double degrees,
                         bool premultiplied);

}  // namespace engine
