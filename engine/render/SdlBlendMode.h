#pragma once

#include <SDL_blendmode.h>

#include "engine/render/BlendFunc.h"

namespace engine {

// SDL's blend mode for a factor pair: a built-in one where SDL has it, a composed one otherwise.
// Factors outside the known set give SDL_BLENDMODE_INVALID.
SDL_BlendMode sdlBlendModeFor(BlendFunc blend);
// The nearest built-in mode, for drivers that refuse composed ones.
SDL_BlendMode sdlBuiltinBlendModeNear(BlendFunc blend);
bool isBuiltinBlendMode(SDL_BlendMode mode);

}  // namespace engine
