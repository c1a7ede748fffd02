#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<RotateBy> RotateBy::create(float duration, float deltaDegrees) {
    return makeRef<RotateBy>(duration, deltaDegrees);
}

RotateBy::RotateBy(float duration, float deltaDegrees)
    : ActionInterval(duration), m_delta(deltaDegrees) {}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float progress) {
    if (m_target) m_target->setRotation(m_start + m_delta * progress);
}

RefPtr<Action> RotateBy::clone() const {
    return create(m_duration, m_delta);
}
RefPtr<FiniteTimeAction> RotateBy::reverse() const {
    return create(m_duration, -m_delta);
}

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) {
    return makeRef<RotateTo>(duration, degrees);
}

RotateTo::RotateTo(float duration, float degrees) : ActionInterval(duration), m_end(degrees) {}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    // The turn needed, folded into (-180, 180] so the node goes the short way.
    float delta = std::fmod(m_end - m_start, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    m_delta = delta;
}

void RotateTo::update(float progress) {
    if (!m_target) return;
    // The end angle is the one asked for rather than start + delta: the same on screen, and
    // what the caller will compare against.
    m_target->setRotation(progress >= 1 ? m_end : m_start + m_delta * progress);
}

RefPtr<Action> RotateTo::clone() const {
    return create(m_duration, m_end);
}

}  // namespace engine
