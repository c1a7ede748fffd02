#pragma once

#include "engine/text/TextLayout.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Width of a text in `font`, in pixels; what layoutText needs to wrap and align with it.
float measureText(TTF_Font* font, std::string_view text);

// Draws a layout made in `font`'s pixels into a new ARGB picture of the layout's size (at least
// 1 x 1). Glyphs are white with their coverage as alpha, so the label showing the picture tints
// it with its colour without drawing the text again. Null (logged) when no picture can be made.
SDL_Surface* rasterizeText(TTF_Font* font, const TextLayout& layout);

}  // namespace engine
