#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace host {

// The box covering every visible picture drawn under `root`, in root's own space (root's own
// transform left out); none when nothing under it shows a picture.
std::optional<engine::Rect> drawnBounds(engine::Node& root);

}  // namespace host
