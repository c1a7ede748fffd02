#pragma once

#include <functional>
#include <vector>

#include "engine/input/TouchDispatcher.h"

namespace host {

// Where the host's touches go, in design points. The real one is the director's dispatcher;
// tests put a recorder in its place.
using TouchSink = std::function<void(engine::TouchPhase, const std::vector<engine::TouchInput>&)>;

TouchSink directorTouchSink();

}  // namespace host
