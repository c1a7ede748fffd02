/*
 * Plays the sick animation at the head, reports the end of the death animation, and stays on for a
 * while before removing itself.
 */
#include "Gameplay/Effects/RottenEggDeathAnimation.h"

#include "App/Constants.h"
#include "engine/actions/Actions.h"

using namespace engine;

RefPtr<RottenEggDeathAnimation> RottenEggDeathAnimation::create(Node* head) {
    return makeRef<RottenEggDeathAnimation>(head);
}

RottenEggDeathAnimation::RottenEggDeathAnimation(Node* head) {
    // This one is placed by a scale of its own, slightly larger than the others' on phones.
    const float v = ISIPAD ? 0.5f : 0.53f;
    const float c = isBoyEx() ? -280.0f : -290.0f;
    loadSheet("effect_rottenEggHit.png", "effect_rottenEggHit.plist");
    m_vomit = addSprite("rottenEgg0001.png");
    m_vomit->setPosition((head ? head->getPosition() : Vec2{}) + Vec2{115 * v, c * v});
    // The seven frames take 0.7 s, and the end event goes out then, while the effect is still on
    // the ex. The last frame stays for another 3.8 s, so the node goes after 4.5 s.
    m_vomit->runAction(Sequence::create(Animate::create(numberedAnimation("rottenEgg", 1, 7, 0.1f)),
                                        CallFunc::create([this] { dispatchExDeathAnimEnd(); }),
                                        DelayTime::create(3.8f),
                                        CallFunc::create([this] { removeEffect(); })));
}

void RottenEggDeathAnimation::dispatchExDeathAnimEnd() {
    dispatchDeathAnimDone();
}
