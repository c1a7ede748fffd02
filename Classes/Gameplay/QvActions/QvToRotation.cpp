/*
 * Applies a stored rotation the moment the action starts.
 */
#include "QvToRotation.h"

#include "engine/scene/Node.h"

engine::RefPtr<QvToRotation> QvToRotation::create(float degrees) {
    return engine::makeRef<QvToRotation>(degrees);
}

QvToRotation::QvToRotation(float degrees) : m_degrees(degrees) {}

void QvToRotation::startWithTarget(engine::Node* target) {
    engine::ActionInstant::startWithTarget(target);
    // This works on any node, so no cast is needed, but the target must not be null.
    target->setRotation(m_degrees);
}

engine::RefPtr<engine::Action> QvToRotation::clone() const {
    return create(m_degrees);
}
