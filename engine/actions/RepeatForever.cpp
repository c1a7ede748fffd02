#include "engine/actions/RepeatForever.h"

#include "engine/base/Log.h"

namespace engine {

RefPtr<RepeatForever> RepeatForever::create(ActionInterval* action) {
    if (!action) {
        ENGINE_LOG_WARN("RepeatForever: no action to repeat; nothing to run");
        return nullptr;
    }
    return makeRef<RepeatForever>(action);
}

RepeatForever::RepeatForever(ActionInterval* action) : m_inner(action) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_target) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    // Most frames do not end the run, and only a step moves the clock to its end, so the inner
    // update cannot end it either: it is then the last thing done here, a jump, not a call.
    if (!m_inner->addTime(dt)) {
        m_inner->update(m_inner->progress());
        return;
    }
    Node* target = m_target;
    m_inner->update(m_inner->progress());
    while (m_target == target && m_inner->isDone()) {
        const float leftOver = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        m_inner->startWithTarget(target);
        // A run of no length happens once a frame, not endlessly within one.
        if (m_inner->getDuration() <= 0) return;
        m_inner->step(leftOver);
    }
}

RefPtr<Action> RepeatForever::clone() const {
    return create(cloneOf(*m_inner).get());
}

RefPtr<RepeatForever> RepeatForever::reverse() const {
    RefPtr<FiniteTimeAction> inner = m_inner->reverse();
    auto* interval = dynamic_cast<ActionInterval*>(inner.get());
    if (!interval) return nullptr;
    return create(interval);
}

}  // namespace engine
