#include "engine/input/TouchDispatcher.h"

namespace engine {

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::removeAllDelegates() {}

}  // namespace engine
