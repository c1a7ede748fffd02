#include "engine/actions/MoveTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<MoveBy> MoveBy::create(float duration, const Vec2& delta) {
    return makeRef<MoveBy>(duration, delta);
}

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float progress) {
    if (!m_target) return;
    // When nothing else moved the node the correction is exactly zero, so the last step lands
    // on start + delta with no rounding drift.
    // Worked out in locals and stored once each: the node read back a place just stored as part
    // of a wider write, which the processor cannot forward and waits on.
    const Vec2 start = m_start + (m_target->getPosition() - m_previous);
    const Vec2 place = start + m_delta * progress;
    m_start = start;
    m_previous = place;
    m_target->setPosition(place);
}

RefPtr<Action> MoveBy::clone() const {
    return create(m_duration, m_delta);
}
RefPtr<FiniteTimeAction> MoveBy::reverse() const {
    return create(m_duration, -m_delta);
}

RefPtr<MoveTo> MoveTo::create(float duration, const Vec2& position) {
    return makeRef<MoveTo>(duration, position);
}

MoveTo::MoveTo(float duration, const Vec2& position) : ActionInterval(duration), m_end(position) {}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float progress) {
    if (!m_target) return;
    m_target->setPosition(
        {std::lerp(m_start.x, m_end.x, progress), std::lerp(m_start.y, m_end.y, progress)});
}

RefPtr<Action> MoveTo::clone() const {
    return create(m_duration, m_end);
}

}  // namespace engine
