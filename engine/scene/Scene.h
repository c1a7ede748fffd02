#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of one screen. Its content size is the design size, anchored at the centre so that
// scaling a scene scales about the middle of the screen.
class Scene : public Node {
public:
    [[nodiscard]] static RefPtr<Scene> create();
    Scene();
};

}  // namespace engine
