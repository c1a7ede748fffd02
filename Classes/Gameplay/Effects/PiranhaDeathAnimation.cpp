/*
 * Sends one fish from a start point to a part of the ex, where it bites and then swims off. The
 * constructor works out the start from the part's position and the tables, then queues the whole
 * run as one sequence. While the repeated bites play, a per-frame update takes over the fish's
 * position so that it follows the part. The effect removes itself at the end.
 */
#include "Gameplay/Effects/PiranhaDeathAnimation.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"

using namespace engine;

const Vec2 PiranhaDeathAnimation::m_pInitialPosition[kCount] = {
    {200, -500}, {300, -450}, {-200, -300}, {-200, -50}, {-50, -200}};
const Vec2 PiranhaDeathAnimation::g_guyOffset[kCount] = {
    {0, 100}, {0, 50}, {0, -200}, {0, -300}, {0, -200}};
const Vec2 PiranhaDeathAnimation::m_pBitePosition[kCount] = {
    {180, 0}, {180, 0}, {-150, 0}, {-170, 30}, {-50, 0}};
const float PiranhaDeathAnimation::m_pScaleX[kCount] = {-1, -1, 1, 1, 1};

RefPtr<PiranhaDeathAnimation> PiranhaDeathAnimation::create(Node* part, int index) {
    return makeRef<PiranhaDeathAnimation>(part, index);
}

// Runs in the initialiser list, so m_index is already in range for every table lookup.
static int checkedIndex(int index) {
    if (index >= 0 && index < PiranhaDeathAnimation::kCount) return index;
    ENGINE_LOG_WARN("Debug: piranha index %d is not 0..4; using 0", index);
    return 0;
}

PiranhaDeathAnimation::PiranhaDeathAnimation(Node* part, int index)
    : m_part(part), m_index(checkedIndex(index)) {
    const float s = effectScale();
    const size_t i = static_cast<size_t>(m_index);
    loadSheet("effect_piranha.png", "effect_piranha.plist");
    setAnchorPoint({0.5f, 0.5f});

    // Index 0 at scale 0.5 starts (100, -250) from the part, or (100, -200) for a boy ex. The
    // boy's offset is also cut to whole units, towards zero.
    Vec2 offset = m_pInitialPosition[i] * s;
    if (isBoyEx()) {
        offset = (m_pInitialPosition[i] + g_guyOffset[i]) * s;
        offset = {std::trunc(offset.x), std::trunc(offset.y)};
    }
    m_start = (m_part ? m_part->getPosition() : Vec2{}) + offset;
    m_fish = addSprite("effect_piranha0001.png");
    m_fish->setScaleX(m_pScaleX[i]);
    m_fish->setPosition(m_start);

    // Builds a new action per use, since a running action keeps its own progress.
    auto bite = [] { return Animate::create(numberedAnimation("effect_piranha", 4, 8, 0.1f)); };
    const float wait = static_cast<float>(random32() % 4) * 0.2f;
    // The order around the bites matters: the update must stop before the move back, or it would
    // overwrite that move each frame. The first leap aims at the bite point as it was at
    // construction. Multiplying the last move by the facing sends the fish outwards: index 0 goes
    // right, index 2 left.
    m_fish->runAction(Sequence::create(
        DelayTime::create(wait), Animate::create(numberedAnimation("effect_piranha", 1, 3, 0.1f)),
        Spawn::create(bite(), MoveTo::create(0.2f, bitePoint())),
        CallFunc::create([this] { schedulePositionUpdate(); }),
        Repeat::create(bite().get(), kBites),
        CallFunc::create([this] { unschedulePositionUpdate(); }), MoveTo::create(0.2f, m_start),
        Spawn::create(Animate::create(numberedAnimation("effect_piranha", 9, 10, 0.2f)),
                      MoveBy::create(0.2f, {-100 * s * m_pScaleX[i], 0})),
        FadeOut::create(0.2f), CallFunc::create([this] { removeEffect(); })));
}

// Reads the part's position on each call, so the result moves with the part; without a part it
// counts from the effect's origin.
Vec2 PiranhaDeathAnimation::bitePoint() const {
    const Vec2 at = m_part ? m_part->getPosition() : Vec2{};
    return at + m_pBitePosition[static_cast<size_t>(m_index)] * effectScale();
}

void PiranhaDeathAnimation::schedulePositionUpdate() {
    schedule(&PiranhaDeathAnimation::updatePosition);
}

void PiranhaDeathAnimation::unschedulePositionUpdate() {
    unschedule(&PiranhaDeathAnimation::updatePosition);
}

void PiranhaDeathAnimation::updatePosition(float) {
    m_fish->setPosition(bitePoint());
}
