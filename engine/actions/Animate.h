#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Animation.h"

namespace engine {

class Sprite;
class SpriteFrame;

// Plays an animation on a sprite: each frame is shown from its own moment on, the frames repeat
// for the animation's loops, and the last step always shows the last frame whatever the frame
// time was. When the animation asks for it, the sprite's frame from before is put back at the end
// or when the action is stopped. On a node that is not a sprite it does nothing (logged).
class Animate : public ActionInterval {
public:
    // Null, with a log line, without an animation.
    [[nodiscard]] static RefPtr<Animate> create(Animation* animation);
    [[nodiscard]] static RefPtr<Animate> create(const RefPtr<Animation>& animation) {
        return create(animation.get());
    }

    Animation* getAnimation() const { return m_animation.get(); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    // A fresh, unstarted Animate of the same animation, for running on another sprite.
    RefPtr<Action> clone() const override;

private:
    explicit Animate(Animation* animation);
    // The frame showing at `progress` of the whole run.
    size_t frameAt(float progress) const;

    RefPtr<Animation> m_animation;
    // Where each frame starts within one loop, from 0 to below 1.
    std::vector<float> m_startTimes;
    Sprite* m_sprite = nullptr;
    RefPtr<SpriteFrame> m_originalFrame;
    size_t m_shownFrame = 0;
    bool m_anyShown = false;
};

}  // namespace engine
