/*
 * Maps a pair of blend factors to an SDL_BlendMode. Pairs that match a built-in mode are answered
 * first; the rest are composed from two factors translated one at a time. SdlRenderer tries the
 * result and, if it is invalid or refused, takes the nearest built-in mode, a fallback that has an
 * answer for every pair.
 */
#include "engine/render/SdlBlendMode.h"

namespace engine {

namespace {

// On false, out is left unwritten, so read it only after a true result.
bool factorFor(uint32_t gl, SDL_BlendFactor& out) {
    switch (gl) {
        case BlendFunc::kZero:
            out = SDL_BLENDFACTOR_ZERO;
            return true;
        case BlendFunc::kOne:
            out = SDL_BLENDFACTOR_ONE;
            return true;
        case BlendFunc::kSrcColor:
            out = SDL_BLENDFACTOR_SRC_COLOR;
            return true;
        case BlendFunc::kOneMinusSrcColor:
            out = SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
            return true;
        case BlendFunc::kSrcAlpha:
            out = SDL_BLENDFACTOR_SRC_ALPHA;
            return true;
        case BlendFunc::kOneMinusSrcAlpha:
            out = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
            return true;
        case BlendFunc::kDstAlpha:
            out = SDL_BLENDFACTOR_DST_ALPHA;
            return true;
        case BlendFunc::kOneMinusDstAlpha:
            out = SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
            return true;
        case BlendFunc::kDstColor:
            out = SDL_BLENDFACTOR_DST_COLOR;
            return true;
        case BlendFunc::kOneMinusDstColor:
            out = SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
            return true;
        default:
            return false;
    }
}

}  // namespace

SDL_BlendMode sdlBlendModeFor(BlendFunc blend) {
    if (blend == BlendFunc::alphaNonPremultiplied()) return SDL_BLENDMODE_BLEND;
    if (blend == BlendFunc::additive()) return SDL_BLENDMODE_ADD;
    if (blend == BlendFunc::disable()) return SDL_BLENDMODE_NONE;
    // Both orders multiply source by target: 0.5 over 0.8 gives 0.4 either way.
    if (blend == BlendFunc{BlendFunc::kDstColor, BlendFunc::kZero} ||
        blend == BlendFunc{BlendFunc::kZero, BlendFunc::kSrcColor})
        return SDL_BLENDMODE_MOD;
    SDL_BlendFactor src, dst;
    if (!factorFor(blend.src, src) || !factorFor(blend.dst, dst)) return SDL_BLENDMODE_INVALID;
    // Alpha mixes like colour so render targets keep a meaningful coverage channel.
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst,
                                      SDL_BLENDOPERATION_ADD);
}

// The order of tests decides mixed pairs: (kDstColor, kOne) adds rather than multiplies.
SDL_BlendMode sdlBuiltinBlendModeNear(BlendFunc blend) {
    if (blend.dst == BlendFunc::kOne) return SDL_BLENDMODE_ADD;
    if (blend.dst == BlendFunc::kZero && blend.src == BlendFunc::kOne) return SDL_BLENDMODE_NONE;
    if (blend.dst == BlendFunc::kSrcColor || blend.src == BlendFunc::kDstColor)
        return SDL_BLENDMODE_MOD;
    // Unknown factors land here too, as does (kOne, kOneMinusSrcAlpha), whose source colour is
    // then scaled by alpha: 0.5 at half alpha contributes 0.25.
    return SDL_BLENDMODE_BLEND;
}

// Composed modes and SDL_BLENDMODE_INVALID give false; MUL counts although neither mapping above
// returns it.
bool isBuiltinBlendMode(SDL_BlendMode mode) {
    switch (mode) {
        case SDL_BLENDMODE_NONE:
        case SDL_BLENDMODE_BLEND:
        case SDL_BLENDMODE_ADD:
        case SDL_BLENDMODE_MOD:
        case SDL_BLENDMODE_MUL:
            return true;
        default:
            return false;
    }
}

}  // namespace engine
