// Built in place of the pixman compositor where pixman is not there (the browser build).
#include "engine/render/Compositor.h"

namespace engine {

std::unique_ptr<Compositor> makeCompositor() {
    return nullptr;
}

}  // namespace engine
