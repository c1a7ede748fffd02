/*
 * Shows a pool that lies hidden until the hit, then ripples while two splashes jump outwards from
 * it. The constructor places the sprites, and runSplashAnimation() starts all three at once, one
 * time only. The pool's ripple sets the length of the effect and calls finish() at its end.
 */
#include "Gameplay/Effects/WaterPuddleDeathAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace engine;

RefPtr<WaterPuddleDeathAnimation> WaterPuddleDeathAnimation::create() {
    return makeRef<WaterPuddleDeathAnimation>();
}

WaterPuddleDeathAnimation::WaterPuddleDeathAnimation() {
    const float s = effectScale();
    loadSheet("effect_waterPuddle.png", "effect_waterPuddle.plist");
    m_puddle = addSprite("waterpuddle0001.png", -1);
    m_puddle->setPosition(0, -50 * s);
    // Prepared while the ex idles, at her feet: it waits unseen until the hit splashes it.
    m_puddle->setVisible(false);
    m_left = addSprite("splash.png");
    m_left->setPosition(-200 * s, -50 * s);
    // The splashes are hidden by opacity, not visibility, because their actions fade them in and
    // out on each jump.
    m_left->setOpacity(0);
    m_right = addSprite("splash_20001.png");
    m_right->setPosition(200 * s, -50 * s);
    m_right->setOpacity(0);
}

void WaterPuddleDeathAnimation::runSplashAnimation() {
    // A second run would stack another set of moves on the same sprites.
    if (m_started) {
        ENGINE_LOG_WARN("Debug: the puddle has already splashed");
        return;
    }
    m_started = true;
    const float s = effectScale();
    m_puddle->setVisible(true);
    // Five frames of 0.2 s played nine times last 9 s, longer than the three jumps on either side
    // (about 2.8 s left, 4.3 s right).
    m_puddle->runAction(
        Sequence::create(Animate::create(numberedAnimation("waterpuddle", 1, 5, 0.2f, 9)),
                         CallFunc::create([this] { finish(); })));
    // Each round must end where it began, or the repeats would drift: -200 - 200 + 400 is 0
    // across, and 100 - 100 is 0 in height. The jump back comes after the fade, so it isn't seen.
    m_left->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.3f), FadeIn::create(0.01f),
                                        MoveBy::create(0.2f, {-200 * s, 100 * s}),
                                        MoveBy::create(0.2f, {-200 * s, -100 * s}),
                                        FadeOut::create(0.2f), MoveBy::create(0.01f, {400 * s, 0}))
                           .get(),
                       kSplashes));
    // The mirror of the left side, starting 0.1 s earlier and playing three more frames where the
    // water lands.
    m_right->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.2f), FadeIn::create(0.01f),
                                        MoveBy::create(0.2f, {200 * s, 100 * s}),
                                        MoveBy::create(0.2f, {200 * s, -100 * s}),
                                        Animate::create(numberedAnimation("splash_2", 1, 3, 0.2f)),
                                        FadeOut::create(0.2f), MoveBy::create(0.01f, {-400 * s, 0}))
                           .get(),
                       kSplashes));
}

// Called from the last step of the pool's own sequence, so the splashes have no say in when the
// effect goes.
void WaterPuddleDeathAnimation::finish() {
    m_puddle->stopAllActions();
    m_left->stopAllActions();
    removeEffect();
}
