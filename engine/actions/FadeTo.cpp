/*
 * Fades that compute opacity afresh from progress at each update, through one shared helper, so
 * rounding errors never add up from frame to frame. FadeTo takes its starting opacity from the
 * node, while FadeIn and FadeOut run between the fixed ends 0 and 255 and reverse into each other.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Rounds to the nearest step instead of cutting off: halfway from 0 to 255 is 127.5, which gives
// 128.
uint8_t opacityAt(float from, float to, float progress) {
    return static_cast<uint8_t>(std::lround(std::lerp(from, to, progress)));
}
}  // namespace

RefPtr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
    return makeRef<FadeTo>(duration, opacity);
}

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start, not at creation, so a fade later in a sequence goes on from the opacity
    // earlier members left.
    m_start = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (m_target) m_target->setOpacity(opacityAt(m_start, m_end, progress));
}

RefPtr<Action> FadeTo::clone() const {
    // The starting opacity is not carried over; the clone reads it from its own target.
    return create(m_duration, m_end);
}

RefPtr<FadeIn> FadeIn::create(float duration) {
    return makeRef<FadeIn>(duration);
}
FadeIn::FadeIn(float duration) : ActionInterval(duration) {}

void FadeIn::update(float progress) {
    if (m_target) m_target->setOpacity(opacityAt(0, 255, progress));
}

RefPtr<Action> FadeIn::clone() const {
    return create(m_duration);
}
RefPtr<FiniteTimeAction> FadeIn::reverse() const {
    return FadeOut::create(m_duration);
}

RefPtr<FadeOut> FadeOut::create(float duration) {
    return makeRef<FadeOut>(duration);
}
FadeOut::FadeOut(float duration) : ActionInterval(duration) {}

void FadeOut::update(float progress) {
    if (m_target) m_target->setOpacity(opacityAt(255, 0, progress));
}

RefPtr<Action> FadeOut::clone() const {
    return create(m_duration);
}
RefPtr<FiniteTimeAction> FadeOut::reverse() const {
    return FadeIn::create(m_duration);
}

}  // namespace engine
