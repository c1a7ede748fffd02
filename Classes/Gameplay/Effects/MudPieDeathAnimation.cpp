/*
 * Places all the mud sprites from the torso, right arm and right thigh and starts their actions at
 * once in the constructor. A per-frame update then keeps three lumps on their moving parts and
 * watches for the moment when no sprite has an action left. When that comes, the update stops
 * itself and a delayed removal of the whole effect begins.
 */
#include "Gameplay/Effects/MudPieDeathAnimation.h"

#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace engine;

RefPtr<MudPieDeathAnimation> MudPieDeathAnimation::create(AnimatableSkeleton* skeleton) {
    return makeRef<MudPieDeathAnimation>(skeleton);
}

// The sprite becomes a child of the effect, not of the part, so the part's position is only read
// once here; a null part counts as the origin. Hidden sprites start at zero opacity for a later
// fade-in.
QvSprite* MudPieDeathAnimation::placeOn(Node* part, const std::string& frame, Vec2 offset,
                                        bool hidden) {
    QvSprite* sprite = addSprite(frame, 2);
    sprite->setPosition((part ? part->getPosition() : Vec2{}) + offset);
    if (hidden) sprite->setOpacity(0);
    return sprite;
}

MudPieDeathAnimation::MudPieDeathAnimation(AnimatableSkeleton* skeleton) {
    const float s = effectScale();
    loadSheet("effect_mudPie.png", "effect_mudPie.plist");
    auto part = [skeleton](const char* name) -> Node* {
        Node* node = skeleton ? skeleton->getNodeWithKey(name) : nullptr;
        if (!node) ENGINE_LOG_WARN("Debug: the mud pie finds no part '%s'", name);
        return node;
    };
    Node* torso = part("torso");
    Node* arm = part("arm_right");
    Node* thigh = part("thigh_right");

    const Vec2 pie1{-40 * s, -260 * s};
    const Vec2 pie2{(isBoyEx() ? 160 : 120) * s, -210 * s};
    const Vec2 pie3{30 * s, -250 * s};
    m_splat = placeOn(torso, "splat_big0001.png", {0, 100 * s}, false);
    m_pies[0] = placeOn(arm, "mudpie01_0001.png", pie1, true);
    m_pies[0]->setScaleX(-1);
    m_pies[1] = placeOn(arm, "mudpie02_0001.png", pie2, true);
    m_pies[2] = placeOn(torso, "mudpie03_0001.png", pie3, true);
    m_pies[3] = placeOn(thigh, "mudpie04_0001.png", {-50 * s, -200 * s}, false);
    QvSprite* spill1 = placeOn(thigh, "mudpie04_0003.png", {100 * s, -380 * s}, true);
    QvSprite* spill2 = placeOn(thigh, "mudpie04_0003.png", {200 * s, -380 * s}, true);
    QvSprite* spill3 = placeOn(thigh, "mudpie04_0003.png", {-100 * s, -360 * s}, true);
    // The offsets must be the ones given to placeOn above, or the lumps would jump at the first
    // update.
    m_riders = {Rider{m_pies[0], arm, pie1}, Rider{m_pies[1], arm, pie2},
                Rider{m_pies[2], torso, pie3}};

    auto pieAnimation = [](int k, int frames) {
        return Animate::create(
            numberedAnimation("mudpie0" + std::to_string(k) + "_", 1, frames, 0.2f));
    };
    m_splat->runAction(Sequence::create(Animate::create(numberedAnimation("splat_big", 1, 5, 0.1f)),
                                        FadeOut::create(0.2f)));
    m_pies[0]->runAction(Sequence::create(FadeIn::create(0.2f), pieAnimation(1, 10)));
    // The longest of the sprite sequences: 0.3 + 0.2 + 10 frames of 0.2 s make 2.5 s, so the
    // lingering starts about then and the effect goes some 3 s later.
    m_pies[1]->runAction(
        Sequence::create(DelayTime::create(0.3f), FadeIn::create(0.2f), pieAnimation(2, 10)));
    m_pies[2]->runAction(Sequence::create(FadeIn::create(0.2f), pieAnimation(3, 7)));
    // The lump holds still for a second, then falls within the first of its three 0.2 s frames.
    m_pies[3]->runAction(
        Sequence::create(DelayTime::create(1),
                         Spawn::create(pieAnimation(4, 3), MoveBy::create(0.2f, {0, -200 * s}))));
    spill1->runAction(Spawn::create(FadeIn::create(0.1f), ScaleTo::create(1, 4.2f, 2)));
    spill2->runAction(Spawn::create(FadeIn::create(0.1f), ScaleTo::create(0.6f, 2.3f, 3)));
    spill3->runAction(Spawn::create(FadeIn::create(0.1f), ScaleTo::create(0.8f, 3.5f, 2.3f)));
    schedule(&MudPieDeathAnimation::mudPieUpdate);
}

void MudPieDeathAnimation::mudPieUpdate(float) {
    // Moved before the check below, so the lumps still follow on the last update. A rider without
    // a part stays where it was placed.
    for (const Rider& rider : m_riders)
        if (rider.part) rider.sprite->setPosition(rider.part->getPosition() + rider.offset);
    for (const auto& sprite : sprites())
        if (sprite->numberOfRunningActions() > 0) return;
    unschedule(&MudPieDeathAnimation::mudPieUpdate);
    // Makes sure that only one removal is ever queued.
    if (m_lingering) return;
    m_lingering = true;
    runAction(Sequence::create(DelayTime::create(kLingerSeconds),
                               CallFunc::create([this] { removeEffect(); })));
}
