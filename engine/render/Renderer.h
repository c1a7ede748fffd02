#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// What the scene graph draws through. Transforms handed in map node space to output points
// (design points scaled to the frame, origin bottom-left, y up); the renderer turns those into
// its target's pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Size of what is drawn into, in pixels.
    virtual Size outputSize() const = 0;
    virtual void beginFrame(Color4B clearColor) = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine
