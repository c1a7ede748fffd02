/*
 * Turns a sprite about X and Y over time. startWithTarget reads the current angles, folds them and
 * stores a start and a delta for each axis; update then only interpolates between them, so it
 * relies on the start having run.
 */
#include "QvSkew.h"

#include <cmath>

#include "Gameplay/Skeleton/AnimationAssert.h"
#include "Gameplay/Sprites/QvSprite.h"

namespace {

constexpr const char* kSource = "Classes/Gameplay/QvActions";
constexpr int kStartNotASpriteLine = 92;
constexpr int kStepNotASpriteLine = 161;

// The remainder keeps the angle's sign, so positive angles fold by +period, others by -period.
float fold(float degrees, float period) {
    // fold(270, 180) gives 90 and fold(-270, 180) gives -90.
    return degrees > 0 ? std::fmod(degrees, period) : std::fmod(degrees, -period);
}

// Never more than half a turn either way.
float shortWay(float delta) {
    // A delta of 270 becomes -90. One correction is enough only while the delta stays within 540
    // either way.
    if (delta > 180) return delta - 360;
    if (delta < -180) return delta + 360;
    return delta;
}

}  // namespace

engine::RefPtr<QvSkew> QvSkew::create(float duration, const engine::Vec2& end) {
    return engine::makeRef<QvSkew>(duration, end);
}

QvSkew::QvSkew(float duration, const engine::Vec2& end)
    : engine::SkewTo(duration, end.x, end.y), m_endX(end.x), m_endY(end.y) {}

void QvSkew::startWithTarget(engine::Node* target) {
    engine::SkewTo::startWithTarget(target);
    auto* sprite = dynamic_cast<QvSprite*>(target);
    if (!sprite) {
        showAnimationAssert(kSource, "startWithTarget", kStartNotASpriteLine);
        return;
    }
    m_startX = fold(sprite->getRotationX(), 180);
    m_deltaX = shortWay(m_endX - m_startX);
    m_startY = fold(sprite->getRotationY(), 360);
    // From 350 to 10 the delta is -340, which becomes 20, so Y runs on from 350 to 370 instead of
    // turning back.
    m_deltaY = shortWay(m_endY - m_startY);
}

void QvSkew::update(float progress) {
    if (!m_target) return;
    auto* sprite = dynamic_cast<QvSprite*>(m_target);
    if (!sprite) {
        showAnimationAssert(kSource, "update", kStepNotASpriteLine);
        return;
    }
    sprite->setRotationX(m_startX + m_deltaX * progress);
    sprite->setRotationY(m_startY + m_deltaY * progress);
}

engine::RefPtr<engine::Action> QvSkew::clone() const {
    // The start angles are not copied, because the clone reads them from its own target when it
    // starts.
    return create(m_duration, {m_endX, m_endY});
}
