/*
 * Each step turns the followed node's position into the target position that centres it, then
 * holds that to a range per axis worked out once in the constructor. The screen size is read only
 * at construction, so a follow already made keeps its old range if the window size changes, while
 * a clone reads the size afresh.
 */
#include "engine/actions/Follow.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace engine {

RefPtr<Follow> Follow::create(Node* followed, const Rect& boundary) {
    if (!followed) {
        ENGINE_LOG_WARN("Follow: no node to follow; nothing to run");
        return nullptr;
    }
    return makeRef<Follow>(followed, boundary);
}

Follow::Follow(Node* followed, const Rect& boundary)
    : m_followed(followed), m_boundary(boundary), m_hasBoundary(!(boundary == Rect{})) {
    const Size screen = Director::getInstance()->getWinSize();
    m_halfScreen = {screen.width / 2, screen.height / 2};
    if (m_hasBoundary) {
        m_x = axisFor(boundary.origin.x, boundary.size.width, screen.width);
        m_y = axisFor(boundary.origin.y, boundary.size.height, screen.height);
    }
}

Follow::Axis Follow::axisFor(float boundaryStart, float boundaryLength, float screenLength) {
    // The target at `high` shows the boundary's low edge at the screen's edge, at `low` its
    // high edge.
    Axis axis;
    // With a boundary from 0 to 1000 and a screen of 480, high is 0 and low is -520. With a length
    // of 300, low is 180, above high, so the axis is fixed.
    axis.high = -boundaryStart;
    axis.low = -(boundaryStart + boundaryLength - screenLength);
    axis.fixed = axis.low >= axis.high;
    return axis;
}

float Follow::follow(const Axis& axis, float wanted, float current) {
    // Tested before the clamp because a fixed axis can have low above high, which std::clamp does
    // not allow.
    if (axis.fixed) return current;
    return std::clamp(wanted, axis.low, axis.high);
}

float Follow::clampOn(const Axis& axis, float wanted) {
    if (axis.fixed) return axis.high;
    return std::clamp(wanted, axis.low, axis.high);
}

Vec2 Follow::clampToBoundary(const Vec2& wanted) const {
    return {clampOn(m_x, wanted.x), clampOn(m_y, wanted.y)};
}

bool Follow::isDone() const {
    return !m_followed->isRunning();
}

void Follow::step(float) {
    if (!m_target) return;
    // With half a screen of 240 and the node at 700, the target goes to -460.
    const Vec2 wanted = m_halfScreen - m_followed->getPosition();
    if (!m_hasBoundary) {
        m_target->setPosition(wanted);
        return;
    }
    if (m_x.fixed && m_y.fixed) return;
    const Vec2 current = m_target->getPosition();
    m_target->setPosition({follow(m_x, wanted.x, current.x), follow(m_y, wanted.y, current.y)});
}

RefPtr<Action> Follow::clone() const {
    return create(m_followed.get(), m_boundary);
}

}  // namespace engine
