#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class MenuItem;
class Node;

// The enabled menu item a touch at `worldPoint` (design points) would press, searching every
// menu under `root`, the last drawn first; null when there is none. A desktop host asks this to
// show a pointing hand over what can be clicked.
MenuItem* enabledMenuItemAt(Node& root, const Vec2& worldPoint);

}  // namespace engine
