/*
 * Keeps one process-wide table of named animations, each held by a reference until it is replaced
 * or removed. Lookups hand out a borrowed pointer, so a caller that keeps an animation past its
 * removal needs a reference of its own.
 */
#include "engine/render/AnimationCache.h"

#include "engine/base/Log.h"
#include "engine/data/QuotedText.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache instance;
    return &instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) {
        ENGINE_LOG_WARN("AnimationCache: null animation for %s ignored",
                        quotedForLog(name).c_str());
        return;
    }
    m_animations[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = m_animations.find(name);
    if (it != m_animations.end()) return it->second.get();
    ENGINE_LOG_WARN("AnimationCache: no animation named %s", quotedForLog(name).c_str());
    return nullptr;
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    // Removing a name that is not there does nothing and logs nothing, unlike a failed lookup.
    m_animations.erase(name);
}

void AnimationCache::removeAllAnimations() {
    m_animations.clear();
}

}  // namespace engine
