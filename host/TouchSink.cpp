/*
 * Builds the touch sink that hands each batch of touches, within the same call, to the director's
 * dispatcher by way of the method matching its phase.
 */
#include "host/TouchSink.h"

#include "engine/core/Director.h"

namespace host {

TouchSink directorTouchSink() {
    return [](engine::TouchPhase phase, const std::vector<engine::TouchInput>& touches) {
        // Looked up at every call, not captured, so the sink holds no pointer that could outlast
        // the dispatcher.
        engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
        switch (phase) {
            case engine::TouchPhase::Began:
                dispatcher->touchesBegan(touches);
                break;
            case engine::TouchPhase::Moved:
                dispatcher->touchesMoved(touches);
                break;
            case engine::TouchPhase::Ended:
                dispatcher->touchesEnded(touches);
                break;
            case engine::TouchPhase::Cancelled:
                dispatcher->touchesCancelled(touches);
                break;
        }
    };
}

}  // namespace host
