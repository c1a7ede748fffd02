#include "engine/render/PlainPngDecoder.h"

// Built where there is no libdeflate (the browser): every PNG goes to SDL_image.
namespace engine {

SDL_Surface* decodePlainPng(std::string_view) {
    return nullptr;
}

}  // namespace engine
