#pragma once

#include "Gameplay/Effects/DeathEffect.h"

// The strike from a little storm cloud. A boy ex and a girl ex have sheets of their own whose
// frames carry the same names, so each strike clears the other sheet's frames from the cache
// before it loads its own.
class LightningBoltDeathAnimation : public DeathEffect {
public:
    static engine::RefPtr<LightningBoltDeathAnimation> create();
    LightningBoltDeathAnimation();

    QvSprite* strike() const { return m_strike; }

private:
    QvSprite* m_strike = nullptr;
};
