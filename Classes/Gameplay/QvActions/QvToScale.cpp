/*
 * Applies a stored pair of scales the moment the action starts.
 */
#include "QvToScale.h"

#include "engine/scene/Node.h"

engine::RefPtr<QvToScale> QvToScale::create(const engine::Vec2& scale) {
    return engine::makeRef<QvToScale>(scale);
}

QvToScale::QvToScale(const engine::Vec2& scale) : m_scale(scale) {}

void QvToScale::startWithTarget(engine::Node* target) {
    engine::ActionInstant::startWithTarget(target);
    // The axes are set separately, so a node may be stretched unevenly.
    target->setScaleX(m_scale.x);
    target->setScaleY(m_scale.y);
}

engine::RefPtr<engine::Action> QvToScale::clone() const {
    return create(m_scale);
}
