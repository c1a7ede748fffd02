#pragma once

#include "engine/base/Geometry.h"

// Where a skeleton track puts its part when each pass starts.
struct SpriteTransformValues {
    engine::Vec2 position;
    engine::Vec2 scale;
    float rotation = 0;
    engine::Vec2 skew;
};
