/*
 * Supplies what actions share: storage from a common pool, the target pointers and the interval
 * clock. Starting an interval sets its target and puts its clock back to zero, so nothing of an
 * earlier run counts.
 */
#include "engine/actions/Action.h"

#include "engine/base/Log.h"
#include "engine/base/SmallObjectPool.h"

namespace engine {

void* Action::operator new(size_t size) {
    return SmallObjectPool::shared().allocate(size);
}
void Action::operator delete(void* block, size_t size) {
    SmallObjectPool::shared().deallocate(block, size);
}

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
}

// Only the current target is cleared; getOriginalTarget() still answers after the run.
void Action::stop() {
    m_target = nullptr;
}
void Action::step(float) {}
void Action::update(float) {}

RefPtr<FiniteTimeAction> FiniteTimeAction::reverse() const {
    ENGINE_LOG_WARN("reverse: this action has no reverse; nothing to run");
    return nullptr;
}

ActionInterval::ActionInterval(float duration) {
    initWithDuration(duration);
}

void ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    m_elapsed = 0;
    m_stepped = false;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_stepped = false;
}

// The frame time plays no part: even a step of 0 applies the whole change.
void ActionInstant::step(float) {
    update(1);
}

}  // namespace engine
