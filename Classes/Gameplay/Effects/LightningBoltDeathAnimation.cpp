/*
 * Plays a single lightning strike, started by the constructor, and removes itself when the strike
 * is over.
 */
#include "Gameplay/Effects/LightningBoltDeathAnimation.h"

#include "engine/actions/Actions.h"

using namespace engine;

RefPtr<LightningBoltDeathAnimation> LightningBoltDeathAnimation::create() {
    return makeRef<LightningBoltDeathAnimation>();
}

LightningBoltDeathAnimation::LightningBoltDeathAnimation() {
    const float s = effectScale();
    const bool boy = isBoyEx();
    const std::string mine = boy ? "effect_lightningBolt_guy" : "effect_lightningBolt_girl";
    const std::string other = boy ? "effect_lightningBolt_girl" : "effect_lightningBolt_guy";
    loadSheet(mine + ".png", mine + ".plist", other + ".plist");

    m_strike = addSprite("lightning0001.png");
    m_strike->setPosition(boy ? Vec2{-50 * s, 390 * s} : Vec2{30 * s, 360 * s});
    // Five frames played four times last 1.8 s for a boy ex at 0.09 s a frame, and 1.4 s for a
    // girl at 0.07.
    auto strike = numberedAnimation("lightning", 1, 5, boy ? 0.09f : 0.07f, 4);
    // The turn takes practically no time, so the bolt is already tilted by 20 degrees when its
    // frames start.
    m_strike->runAction(Sequence::create(RotateBy::create(0.001f, 20), Animate::create(strike),
                                         CallFunc::create([this] { removeEffect(); })));
}
