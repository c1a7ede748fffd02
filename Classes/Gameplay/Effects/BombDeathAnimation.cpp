/*
 * Plays an explosion and then a dust cloud, each from its own sheet. The constructor starts three
 * sprites together, but only the flash's sequence leads on to animateDust. The dust then reports
 * the end of the death animation, lingers, blinks and removes the effect. The torso is held by a
 * reference because its position is read only when the dust begins.
 */
#include "Gameplay/Effects/BombDeathAnimation.h"

#include "engine/actions/Actions.h"

using namespace engine;

RefPtr<BombDeathAnimation> BombDeathAnimation::create(Node* torso) {
    return makeRef<BombDeathAnimation>(torso);
}

BombDeathAnimation::BombDeathAnimation(Node* torso) : m_torso(torso) {
    const float s = effectScale();
    const float d = kFlashSeconds;
    loadSheet("effect_explosion.png", "effect_explosion.plist");

    m_flash = addSprite("flash0001.png", 2);
    m_flash->setPosition(0, 300 * s);
    QvSprite* zoom = addSprite("flashEffect0002.png", 2);
    zoom->setPosition(0, 100 * s);
    QvSprite* halo = addSprite("flashEffect0001.png", 2);
    halo->setPosition(0, 300 * s);

    // Frames and rise take 0.8 s and the fading rise another 0.5 s, so the dust starts after 1.3
    // s.
    m_flash->runAction(
        Sequence::create(Spawn::create(Animate::create(numberedAnimation("flash", 1, 4, 0.2f)),
                                       MoveBy::create(d, {0, 200 * s})),
                         Spawn::create(MoveBy::create(0.5f, {0, 100 * s}), FadeOut::create(0.5f)),
                         CallFunc::create([this] { animateDust(); })));
    // The wait and the first move add up to 0.24 + 0.56 = 0.8 s, so zoom and halo start their last
    // rise together with the flash. Changing the flash's frame count or time means changing
    // kFlashSeconds too.
    zoom->runAction(Sequence::create(
        DelayTime::create(0.3f * d),
        Spawn::create(MoveBy::create(0.7f * d, {0, 230 * s}), ScaleTo::create(0.7f * d, 0.5f)),
        Spawn::create(MoveBy::create(0.5f, {0, 130 * s}), ScaleTo::create(0.5f, 0.3f),
                      FadeOut::create(0.3f))));
    halo->runAction(
        Sequence::create(DelayTime::create(0.3f * d),
                         Spawn::create(MoveBy::create(0.7f * d, {0, 200 * s}),
                                       ScaleTo::create(0.7f * d, 1.4f, 1.1f)),
                         Spawn::create(MoveBy::create(0.5f, {0, 100 * s}),
                                       ScaleTo::create(0.5f, 1.6f, 1.2f), FadeOut::create(0.5f))));
}

void BombDeathAnimation::animateDust() {
    // One cloud per effect: a second one would send the end event again.
    if (m_dust) return;
    loadSheet("effect_dust.png", "effect_dust.plist");
    m_dust = addSprite("dust0001.png", 2);
    m_dust->setAnchorPoint({0.5f, 1});
    // Read now, not at creation, so the dust appears where the torso has come to rest; without a
    // torso it stays at the effect's origin.
    m_dust->setPosition(m_torso ? m_torso->getPosition() : Vec2{});
    // The event goes out after six frames, 0.6 s in; the dust then stays 3 s and blinks for 0.75
    // s, so the effect outlives its event by 3.75 s.
    m_dust->runAction(Sequence::create(Animate::create(numberedAnimation("dust", 1, 6, 0.1f)),
                                       CallFunc::create([this] { dispatchExDeathAnimEnd(); }),
                                       DelayTime::create(3), Blink::create(0.75f, 5),
                                       CallFunc::create([this] { removeEffect(); })));
}

void BombDeathAnimation::dispatchExDeathAnimEnd() {
    dispatchDeathAnimDone();
}
