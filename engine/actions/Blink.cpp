/*
 * Works out a node's visibility from progress alone, with no blink count kept between updates; the
 * visibility saved at start comes back at full progress or on stop.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<Blink> Blink::create(float duration, unsigned blinks) {
    return makeRef<Blink>(duration, blinks);
}

Blink::Blink(float duration, unsigned blinks) : ActionInterval(duration), m_blinks(blinks) {}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::stop() {
    // Must come before the base stop, after which m_target is gone.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float progress) {
    if (!m_target) return;
    // Zero blinks ends here too, before the division below.
    if (progress >= 1 || m_blinks == 0) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // With 2 blinks a slice is 0.5: progress 0.6 leaves 0.1, not above 0.25, so hidden; 0.8 leaves
    // 0.3, so shown.
    const float slice = 1.0f / static_cast<float>(m_blinks);
    m_target->setVisible(std::fmod(progress, slice) > slice / 2);
}

RefPtr<Action> Blink::clone() const {
    return create(m_duration, m_blinks);
}
RefPtr<FiniteTimeAction> Blink::reverse() const {
    return create(m_duration, m_blinks);
}

}  // namespace engine
