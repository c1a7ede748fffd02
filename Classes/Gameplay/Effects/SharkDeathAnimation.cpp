/*
 * Works in two stages: the constructor hangs a hidden, tilted shark above the ex, and a later call
 * makes it strike, once only.
 */
#include "Gameplay/Effects/SharkDeathAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace engine;

RefPtr<SharkDeathAnimation> SharkDeathAnimation::create() {
    return makeRef<SharkDeathAnimation>();
}

SharkDeathAnimation::SharkDeathAnimation() {
    const float s = effectScale();
    loadSheet("effect_shark.png", "effect_shark.plist");
    m_shark = addSprite("shark0001.png");
    m_shark->setPosition(-100 * s, 1200 * s);
    m_shark->setRotation(60);
    // High over the ex is still on screen at the near distance: it waits unseen.
    m_shark->setVisible(false);
}

void SharkDeathAnimation::runSharkAction() {
    if (m_started) {
        ENGINE_LOG_WARN("Debug: the shark has already struck");
        return;
    }
    // WeaponHitEffects reads this flag through hasStruck to learn whether the shark will send the
    // end event.
    m_started = true;
    const float s = effectScale();
    m_shark->setVisible(true);
    // The turn of -60 undoes the tilt set in the constructor. The end event comes after about 2.3
    // s (0.3 + 0.4 + 1.6 and two tiny steps); the shark then stays 2 s more and blinks for 0.75 s
    // before it goes.
    m_shark->runAction(Sequence::create(
        Spawn::create(Animate::create(numberedAnimation("shark", 1, 2, 0.1f)),
                      MoveTo::create(0.3f, {0, 300 * s})),
        RotateBy::create(0.01f, -60), Animate::create(numberedAnimation("shark", 3, 6, 0.1f)),
        MoveBy::create(0.01f, {-100 * s, 0}),
        Animate::create(numberedAnimation("shark", 7, 8, 0.2f, 4)),
        CallFunc::create([this] { dispatchExDeathAnimDone(); }), DelayTime::create(2),
        Blink::create(0.75f, 5), CallFunc::create([this] { removeEffect(); })));
}

void SharkDeathAnimation::dispatchExDeathAnimDone() {
    dispatchDeathAnimDone();
}
