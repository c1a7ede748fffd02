/*
 * Shows a cat that appears over the ex, spins one full turn each way and then removes the whole
 * effect. The constructor does all of it: it loads the sheet for the ex's look, which the numbered
 * frames are then taken from, and starts the sequence.
 */
#include "Gameplay/Effects/AngryCatDeathAnimation.h"

#include "Data/GameData.h"
#include "engine/actions/Actions.h"

using namespace engine;

engine::RefPtr<AngryCatDeathAnimation> AngryCatDeathAnimation::create() {
    return makeRef<AngryCatDeathAnimation>();
}

std::string AngryCatDeathAnimation::sheetPrefix() {
    return (isBoyEx() ? "b" : "g") + std::to_string(GameData::player());
}

AngryCatDeathAnimation::AngryCatDeathAnimation() {
    const std::string prefix = sheetPrefix();
    const bool boy = isBoyEx();
    const float s = effectScale();
    loadSheet("effect_angryCat_" + prefix + ".png", "effect_angryCat_" + prefix + ".plist");

    // Both spins show the same two frames; a boy ex takes longer to shake off.
    const std::string stem = prefix + "_angrycat";
    // With two frames of 0.1 s, four loops last 0.8 s and two last 0.4 s. Each turn takes only 0.2
    // s, so the cat goes on switching frames after it has turned.
    const unsigned loops = boy ? 4 : 2;
    auto first = numberedAnimation(stem, 1, 2, 0.1f, loops);
    auto second = numberedAnimation(stem, 1, 2, 0.1f, loops);
    first->setRestoreOriginalFrame(true);
    second->setRestoreOriginalFrame(true);

    m_cat = addSprite(numberedFrame(stem, 2));
    m_cat->setPosition(-100 * s, 300 * s);
    // Starts transparent so that nothing shows during the boy's 0.1 s delay; the one-millisecond
    // fade then works as a switch.
    m_cat->setOpacity(0);

    m_cat->runAction(
        Sequence::create(DelayTime::create(boy ? 0.1f : 0.0f), FadeIn::create(0.001f),
                         Spawn::create(Animate::create(first), RotateBy::create(0.2f, 360)),
                         Spawn::create(Animate::create(second), RotateBy::create(0.2f, -360)),
                         FadeOut::create(0.01f), CallFunc::create([this] { removeEffect(); })));
}
