/*
 * Plays one of two coffee effects, chosen by the sheet given at construction. The spill starts at
 * once and removes itself when done. The cup is only built and hidden, and stays so until
 * runCupDropAnimation() lets it fall, once, after which it removes itself too.
 */
#include "Gameplay/Effects/CoffeeDeathAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/AnimationCache.h"

using namespace engine;

RefPtr<CoffeeDeathAnimation> CoffeeDeathAnimation::create(eCoffeeEffectSpriteSheet sheet) {
    return makeRef<CoffeeDeathAnimation>(sheet);
}

CoffeeDeathAnimation::CoffeeDeathAnimation(eCoffeeEffectSpriteSheet sheet) : m_sheet(sheet) {
    if (sheet == kCoffeeSheetCupDrop)
        setupCupDropAnimation();
    else
        animateEffectSpill();
}

void CoffeeDeathAnimation::setupCupDropAnimation() {
    const float s = effectScale();
    loadSheet("effect_cupDrop.png", "effect_cupDrop.plist");
    m_sprite = addSprite("coffee0000.png");
    m_sprite->setPosition(50 * s, 900 * s);
    // Prepared while the ex idles, over her head: it waits unseen until the hit drops it.
    m_sprite->setVisible(false);
    // Both animations are kept as members because the drop, which comes later, also reads their
    // durations to time its moves.
    m_drop = numberedAnimation("coffee", 1, 2, 0.1f);
    m_dropping = numberedAnimation("coffee", 3, 6, 0.07f);
}

void CoffeeDeathAnimation::runCupDropAnimation() {
    // A spill never fills m_drop and m_dropping, so going on with that sheet would use null
    // animations.
    if (m_sheet != kCoffeeSheetCupDrop || m_dropStarted) {
        ENGINE_LOG_WARN("Debug: the coffee effect has no cup left to drop");
        return;
    }
    m_dropStarted = true;
    m_sprite->setVisible(true);
    const float s = effectScale();
    const float drop = m_drop->getDuration();
    const float dropping = m_dropping->getDuration();
    // The moves add up to (-50, -800), so a cup starting at (50, 900) ends at (0, 100), all times
    // the scale. The turn to 90 degrees is undone during the first move, so the cup falls upright
    // after it.
    m_sprite->runAction(Sequence::create(
        RotateTo::create(0.01f, 90),
        Spawn::create(Animate::create(m_drop), RotateBy::create(drop, -90),
                      MoveBy::create(drop, {-30 * s, -200 * s})),
        Spawn::create(Animate::create(m_dropping), MoveBy::create(dropping, {-20 * s, -600 * s})),
        DelayTime::create(0.8f), FadeOut::create(0.1f),
        CallFunc::create([this] { removeEffect(); })));
}

void CoffeeDeathAnimation::animateEffectSpill() {
    const float s = effectScale();
    loadSheet("effect_spill.png", "effect_spill.plist");
    setAnchorPoint({0.5f, 0});
    m_sprite = addSprite("spill0001.png");
    m_sprite->setPosition(0, 250 * s);
    auto spill = numberedAnimation("spill", 1, 4, 0.2f);
    AnimationCache::getInstance()->addAnimation(spill, "spillAnimation");
    // With all four frames the spill plays for 0.8 s and its last frame holds for 6.2 s, 7 s in
    // all.
    m_sprite->runAction(Sequence::create(Animate::create(spill), DelayTime::create(6.2f),
                                         CallFunc::create([this] { removeEffect(); })));
}
