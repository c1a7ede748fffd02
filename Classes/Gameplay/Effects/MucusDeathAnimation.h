#pragma once

#include "Gameplay/Effects/DeathEffect.h"

// A gob of slime flung off the ex's head by the mace balloon's pepper. Several run at once; a
// faded one stays until the ex clears it.
class MucusDeathAnimation : public DeathEffect {
public:
    static engine::RefPtr<MucusDeathAnimation> create(engine::Node* head);
    explicit MucusDeathAnimation(engine::Node* head);

    QvSprite* mucus() const { return m_mucus; }

private:
    QvSprite* m_mucus = nullptr;
};
