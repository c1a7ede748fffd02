/*
 * Throws one gob of slime from the head down to the left, turning as it goes, and fades it out.
 */
#include "Gameplay/Effects/MucusDeathAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/render/AnimationCache.h"

using namespace engine;

RefPtr<MucusDeathAnimation> MucusDeathAnimation::create(Node* head) {
    return makeRef<MucusDeathAnimation>(head);
}

MucusDeathAnimation::MucusDeathAnimation(Node* head) {
    const float s = effectScale();
    loadSheet("effect_mucus.png", "effect_mucus.plist");
    setAnchorPoint({0.5f, 0.5f});
    // Without a head the gob starts from the effect's own origin.
    const Vec2 from = head ? head->getPosition() : Vec2{};
    m_mucus = addSprite("mucus0001.png");
    m_mucus->setPosition(from + (isBoyEx() ? Vec2{-80 * s, 20 * s} : Vec2{-20 * s, 30 * s}));
    auto fly = numberedAnimation("mucus", 1, 2, 0.35f);
    AnimationCache::getInstance()->addAnimation(fly, "mucusAnimation");
    // The two frames last 0.7 s but the flight only 0.5, so the gob hangs still for 0.2 s before
    // it fades.
    m_mucus->runAction(Sequence::create(
        Spawn::create(Animate::create(fly), MoveBy::create(0.5f, {-300 * s, -500 * s}),
                      RotateBy::create(0.5f, -40)),
        FadeOut::create(0.2f)));
}
