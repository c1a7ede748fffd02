#pragma once

#include "engine/base/Geometry.h"

// A pose: where a part stood and how it was turned (degrees). An arrow keeps the pose of the
// part it sticks in, so it can follow that part.
struct TransformData {
    engine::Vec2 position;
    float rotation = 0;
};
