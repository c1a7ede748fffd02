/*
 * Sets both depth turns of a sprite the moment the action starts, and reports a target of another
 * type without turning it.
 */
#include "QvToSkew.h"

#include "Gameplay/Skeleton/AnimationAssert.h"
#include "Gameplay/Sprites/QvSprite.h"

namespace {
constexpr const char* kSource = "Classes/Gameplay/QvActions";
constexpr int kNotASpriteLine = 37;
}  // namespace

engine::RefPtr<QvToSkew> QvToSkew::create(const engine::Vec2& rotation) {
    return engine::makeRef<QvToSkew>(rotation);
}

QvToSkew::QvToSkew(const engine::Vec2& rotation) : m_rotation(rotation) {}

void QvToSkew::startWithTarget(engine::Node* target) {
    engine::ActionInstant::startWithTarget(target);
    auto* sprite = dynamic_cast<QvSprite*>(target);
    if (!sprite) {
        showAnimationAssert(kSource, "startWithTarget", kNotASpriteLine);
        return;
    }
    // The angles are set as given, with no folding or short way as in QvSkew: 350 stays 350.
    sprite->setRotationX(m_rotation.x);
    sprite->setRotationY(m_rotation.y);
}

engine::RefPtr<engine::Action> QvToSkew::clone() const {
    return create(m_rotation);
}
