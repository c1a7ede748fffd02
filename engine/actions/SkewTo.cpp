/*
 * Both actions store the node's skew at the start and set each axis from that stored value, so one
 * reaches a given angle and the other adds a given amount. Because the skew is set outright, two
 * of them running on one node overwrite each other instead of adding up.
 */
#include "engine/actions/SkewTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<SkewTo> SkewTo::create(float duration, float skewX, float skewY) {
    return makeRef<SkewTo>(duration, skewX, skewY);
}

SkewTo::SkewTo(float duration, float skewX, float skewY)
    : ActionInterval(duration), m_endX(skewX), m_endY(skewY) {}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getSkewX();
    m_startY = target->getSkewY();
}

void SkewTo::update(float progress) {
    if (!m_target) return;
    m_target->setSkewX(std::lerp(m_startX, m_endX, progress));
    m_target->setSkewY(std::lerp(m_startY, m_endY, progress));
}

RefPtr<Action> SkewTo::clone() const {
    return create(m_duration, m_endX, m_endY);
}

RefPtr<SkewBy> SkewBy::create(float duration, float deltaX, float deltaY) {
    return makeRef<SkewBy>(duration, deltaX, deltaY);
}

SkewBy::SkewBy(float duration, float deltaX, float deltaY)
    : ActionInterval(duration), m_deltaX(deltaX), m_deltaY(deltaY) {}

void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getSkewX();
    m_startY = target->getSkewY();
}

void SkewBy::update(float progress) {
    if (!m_target) return;
    // Measured from the start, not from the previous step: a skew of 10 with a delta of 20 is 20
    // halfway and 30 at the end.
    m_target->setSkewX(m_startX + m_deltaX * progress);
    m_target->setSkewY(m_startY + m_deltaY * progress);
}

RefPtr<Action> SkewBy::clone() const {
    return create(m_duration, m_deltaX, m_deltaY);
}
RefPtr<FiniteTimeAction> SkewBy::reverse() const {
    return create(m_duration, -m_deltaX, -m_deltaY);
}

}  // namespace engine
