#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Animation.h"

namespace engine {

// Animations by name, so they are built once and shared by every sprite that plays them.
class AnimationCache {
public:
    static AnimationCache* getInstance();

    // Replaces an animation of the same name; null is ignored with a log line.
    void addAnimation(Animation* animation, const std::string& name);
    // The animation, or null with a log line when there is none of that name.
    Animation* animationByName(const std::string& name) const;
    bool hasAnimation(const std::string& name) const { return m_animations.contains(name); }
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations();

private:
    AnimationCache() = default;

    std::unordered_map<std::string, RefPtr<Animation>> m_animations;
};

}  // namespace engine
