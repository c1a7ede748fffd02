#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"

struct SDL_Surface;

namespace engine {

// Draws what the software renderer draws (copies, scaled, turned and sheared quads, fills)
// straight into a 32-bit surface with a SIMD compositor instead of SDL's generic per-pixel
// loops, blending as SDL's software renderer does.
class Compositor {
public:
    virtual ~Compositor() = default;

    // Whether it draws into surfaces of this layout.
    virtual bool drawsInto(const SDL_Surface& surface) const = 0;

    // A box of pixels, origin top-left.
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Where drawing goes from now on: the surface (of a layout drawsInto takes) and the box of
    // it drawing stays inside.
    virtual void setDestination(SDL_Surface* surface, const Box& clip) = 0;

    // What a quad shows: a region of 32-bit ARGB pixels multiplied by their alpha, sampled
    // smoothly or blocky, and whether every pixel of it is opaque.
    struct Picture {
        const SDL_Surface* pixels = nullptr;
        Box region;
        bool smooth = true;
        bool opaque = false;
    };
    // The picture's region with its top-left corner on `origin` in target pixels, its rows
    // along `across` and its columns along `down`, tinted by `color` and blended.
    virtual void drawPicture(const Picture& picture, Vec2 origin, Vec2 across, Vec2 down,
                             Color4B color, BlendFunc blend) = 0;
    // A box of whole target pixels filled with the colour, blended.
    virtual void fillBox(const Box& box, Color4B color, BlendFunc blend) = 0;
    // Any four-cornered shape, corners in order, in target pixels.
    virtual void fillCorners(const Vec2 corners[4], Color4B color, BlendFunc blend) = 0;
    // The clip box set to the colour as it is, unblended.
    virtual void clear(Color4B color) = 0;
};

// The compositor this build has; null when it was built without one (the software renderer
// then draws through SDL).
std::unique_ptr<Compositor> makeCompositor();

}  // namespace engine
