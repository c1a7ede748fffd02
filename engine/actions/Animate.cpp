#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<Animate> Animate::create(Animation* animation) {
    if (!animation) {
        ENGINE_LOG_WARN("Animate: no animation given");
        return nullptr;
    }
    if (animation->getFrames().empty()) ENGINE_LOG_WARN("Animate: the animation has no frames");
    return RefPtr<Animate>(new Animate(animation));
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())),
      m_animation(animation) {
    const float total = animation->getTotalDelayUnits();
    float units = 0;
    for (const AnimationFrame& frame : animation->getFrames()) {
        // Frames of no length all start at 0 in an animation of no length.
        m_startTimes.push_back(total > 0 ? units / total : 0);
        units += frame.delayUnits;
    }
}

RefPtr<Action> Animate::clone() const {
    return create(m_animation.get());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    if (!m_sprite) ENGINE_LOG_WARN("Animate: the target is not a sprite; nothing to animate");
    m_originalFrame =
        m_sprite && m_animation->getRestoreOriginalFrame() ? m_sprite->displayFrame() : nullptr;
    m_anyShown = false;
}

size_t Animate::frameAt(float progress) const {
    const float loops = static_cast<float>(m_animation->getLoops());
    // The end of the run belongs to the last loop, so progress 1 shows the last frame.
    const float position = std::clamp(progress, 0.0f, 1.0f) * loops;
    const float loop = std::min(std::floor(position), loops - 1);
    const float withinLoop = position - loop;
    auto after = std::upper_bound(m_startTimes.begin(), m_startTimes.end(), withinLoop);
    return static_cast<size_t>(after - m_startTimes.begin()) - 1;
}

void Animate::update(float progress) {
    if (!m_sprite || m_startTimes.empty()) return;
    const size_t frame = frameAt(progress);
    if (m_anyShown && frame == m_shownFrame) return;
    m_sprite->setDisplayFrame(m_animation->getFrames()[frame].spriteFrame.get());
    m_shownFrame = frame;
    m_anyShown = true;
}

void Animate::stop() {
    // A sprite being destroyed stops its actions from its destructor: by then it is no sprite
    // any more and must not be given a frame.
    const bool targetAlive = m_target && m_target->referenceCount() > 0;
    if (m_sprite && m_originalFrame && targetAlive)
        m_sprite->setDisplayFrame(m_originalFrame.get());
    m_sprite = nullptr;
    m_originalFrame = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
