/*
 * Applies a stored opacity the moment the action starts.
 */
#include "QvToOpacity.h"

#include "engine/scene/Sprite.h"

engine::RefPtr<QvToOpacity> QvToOpacity::create(uint8_t opacity) {
    return engine::makeRef<QvToOpacity>(opacity);
}

QvToOpacity::QvToOpacity(uint8_t opacity) : m_opacity(opacity) {}

void QvToOpacity::startWithTarget(engine::Node* target) {
    engine::ActionInstant::startWithTarget(target);
    // Any engine sprite will do, not just a QvSprite, and other nodes are skipped without a
    // report.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(target)) sprite->setOpacity(m_opacity);
}

engine::RefPtr<engine::Action> QvToOpacity::clone() const {
    return create(m_opacity);
}
