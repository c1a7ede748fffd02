/*
 * Sets colour and opacity together the moment the action starts, and reports a target that is not
 * a QvSprite, leaving its colour and opacity alone.
 */
#include "QvToTint.h"

#include "Gameplay/Skeleton/AnimationAssert.h"
#include "Gameplay/Sprites/QvSprite.h"

namespace {
constexpr const char* kSource = "Classes/Gameplay/QvActions";
constexpr int kNotASpriteLine = 80;
}  // namespace

engine::RefPtr<QvToTint> QvToTint::create(uint8_t red, uint8_t green, uint8_t blue,
                                          uint8_t opacity) {
    // The separate channels are packed into one colour here, the form the constructor takes.
    return engine::makeRef<QvToTint>(engine::Color3B{red, green, blue}, opacity);
}

QvToTint::QvToTint(const engine::Color3B& color, uint8_t opacity)
    : m_color(color), m_opacity(opacity) {}

void QvToTint::startWithTarget(engine::Node* target) {
    engine::ActionInstant::startWithTarget(target);
    auto* sprite = dynamic_cast<QvSprite*>(target);
    if (!sprite) {
        showAnimationAssert(kSource, "startWithTarget", kNotASpriteLine);
        return;
    }
    sprite->setColor(m_color);
    sprite->setOpacity(m_opacity);
}

engine::RefPtr<engine::Action> QvToTint::clone() const {
    // The colour is already packed, so the clone goes straight to the constructor instead of
    // through create.
    return engine::makeRef<QvToTint>(m_color, m_opacity);
}
