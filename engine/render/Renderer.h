#pragma once

#include <cstddef>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Texture2D;

// One picture drawn into a rectangle of node space.
struct TexturedQuad {
    Texture2D* texture = nullptr;
    // Corners in node space (points): bottom-left origin, the picture upright inside it.
    Rect quad;
    // The picture's pixels in the texture, origin top-left, as laid out in the texture: for a
    // rotated picture this region is the picture turned a quarter clockwise, so its width is
    // the picture's height.
    Rect region;
    bool rotated = false;
    bool flipX = false;
    bool flipY = false;
    // A turn near the asked one will do for this quad (a particle, say, spinning on through
    // its life), so a renderer may draw it from a picture turned ahead to an angle close by.
    // Not for pictures that turn slowly, where the steps between angles would show.
    bool approximateTurn = false;
    // Tint and opacity the texture is modulated with.
    Color4B color;
    BlendFunc blend;
};

// What the scene graph draws through. Transforms handed in map node space to output points
// (design points scaled to the frame, origin bottom-left, y up); the renderer turns those into
// its target's pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Size of the frame that is drawn into, in pixels.
    virtual Size outputSize() const = 0;
    virtual void beginFrame(Color4B clearColor) = 0;
    // Everything asked for this frame has reached the target (it is not shown yet).
    virtual void endFrame() = 0;

    virtual void drawQuad(const TexturedQuad& quad, const AffineTransform& world) = 0;
    virtual void drawSolidRect(const Rect& rect, Color4B color, BlendFunc blend,
                               const AffineTransform& world) = 0;
    // Lines through the points in node space, back to the first one when closed.
    virtual void drawPolyline(const Vec2* points, size_t count, bool closed, Color4B color,
                              const AffineTransform& world) = 0;

    // Draws into a target texture until the matching pop; output points then are the target's
    // pixels (origin bottom-left). Gives false, drawing on where it was, when the target cannot
    // be used.
    virtual bool pushRenderTarget(Texture2D& target) = 0;
    virtual void popRenderTarget() = 0;
    // Fills the whole current target with one colour.
    virtual void clear(Color4B color) = 0;

    // Makes the texture ready to draw now instead of at its first use, so loading does the
    // work before play.
    virtual void prepareTexture(Texture2D& texture) = 0;
};

}  // namespace engine
