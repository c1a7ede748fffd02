/*
 * Both actions read the node's scale when they start and interpolate each axis from there, one to
 * a given end and the other to the start times a factor. Since updates work from the stored start
 * and not the current scale, any other change to the scale during the run is overwritten.
 */
#include "engine/actions/ScaleTo.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return makeRef<ScaleTo>(duration, scale, scale);
}
RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeRef<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), m_endX(scaleX), m_endY(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!m_target) return;
    // std::lerp returns its end value exactly at progress 1, so the last step leaves no rounding
    // error.
    m_target->setScaleX(std::lerp(m_startX, m_endX, progress));
    m_target->setScaleY(std::lerp(m_startY, m_endY, progress));
}

RefPtr<Action> ScaleTo::clone() const {
    return create(m_duration, m_endX, m_endY);
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) {
    return makeRef<ScaleBy>(duration, factor, factor);
}
RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return makeRef<ScaleBy>(duration, factorX, factorY);
}

ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ActionInterval(duration), m_factorX(factorX), m_factorY(factorY) {}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleBy::update(float progress) {
    if (!m_target) return;
    // The factor applies to the starting scale, so steps do not compound: from 2 with a factor of
    // 3, halfway gives 4 and the end gives 6.
    m_target->setScaleX(std::lerp(m_startX, m_startX * m_factorX, progress));
    m_target->setScaleY(std::lerp(m_startY, m_startY * m_factorY, progress));
}

RefPtr<Action> ScaleBy::clone() const {
    return create(m_duration, m_factorX, m_factorY);
}

RefPtr<FiniteTimeAction> ScaleBy::reverse() const {
    // A zero on either axis refuses the whole reverse, before the divisions below.
    if (m_factorX == 0 || m_factorY == 0) {
        ENGINE_LOG_WARN("reverse: a scale by zero cannot be undone; nothing to run");
        return nullptr;
    }
    return create(m_duration, 1 / m_factorX, 1 / m_factorY);
}

}  // namespace engine
