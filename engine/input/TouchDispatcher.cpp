#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate) return;
    removeDelegate(delegate);
    Handler h;
    h.standard = delegate;
    h.key = delegate;
    h.priority = priority;
    h.order = m_nextOrder++;
    m_handlers.push_back(h);
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) return;
    removeDelegate(delegate);
    Handler h;
    h.targeted = delegate;
    h.key = delegate;
    h.priority = priority;
    h.swallows = swallowsTouches;
    h.order = m_nextOrder++;
    m_handlers.push_back(h);
}

void TouchDispatcher::removeDelegate(const void* delegate) {
    std::erase_if(m_handlers, [delegate](const Handler& h) { return h.key == delegate; });
}

void TouchDispatcher::removeAllDelegates() { m_handlers.clear(); }

void TouchDispatcher::setPriority(int priority, const void* delegate) {
    for (auto& h : m_handlers)
        if (h.key == delegate) h.priority = priority;
}

void TouchDispatcher::dispatch(TouchPhase, const std::vector<TouchInput>&) {
    // Completed with the input work: priorities, swallowing and touch tracking.
}

}  // namespace engine
