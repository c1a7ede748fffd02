#include "engine/actions/Action.h"

#include <algorithm>
#include <limits>

namespace engine {

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
}

void Action::stop() { m_target = nullptr; }
void Action::step(float) {}
void Action::update(float) {}

ActionInterval::ActionInterval(float duration) { initWithDuration(duration); }

void ActionInterval::initWithDuration(float duration) {
    // A zero length would divide by zero; the smallest positive length behaves as "at once".
    m_duration = duration > 0 ? duration : std::numeric_limits<float>::epsilon();
    m_elapsed = 0;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    float progress = std::clamp(m_elapsed / m_duration, 0.0f, 1.0f);
    update(progress);
}

void ActionInstant::step(float) { update(1); }

}  // namespace engine
