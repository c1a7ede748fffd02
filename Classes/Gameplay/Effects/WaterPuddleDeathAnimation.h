#pragma once

#include "Gameplay/Effects/DeathEffect.h"

// The pool the piranhas leap from: it lies under the ex while it idles, and at the hit it
// ripples while water splashes out on both sides.
class WaterPuddleDeathAnimation : public DeathEffect {
public:
    static constexpr int kSplashes = 3;

    static engine::RefPtr<WaterPuddleDeathAnimation> create();
    WaterPuddleDeathAnimation();

    void runSplashAnimation();

    QvSprite* puddle() const { return m_puddle; }
    QvSprite* leftSplash() const { return m_left; }
    QvSprite* rightSplash() const { return m_right; }

private:
    void finish();

    QvSprite* m_puddle = nullptr;
    QvSprite* m_left = nullptr;
    QvSprite* m_right = nullptr;
    bool m_started = false;
};
