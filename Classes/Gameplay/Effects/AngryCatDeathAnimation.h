#pragma once

#include "Gameplay/Effects/DeathEffect.h"

// The cat that lands on the ex and spins across it, pulling out tufts of the ex's own hair
// colour: one sheet per look. It sends no event; the death animation's end does.
class AngryCatDeathAnimation : public DeathEffect {
public:
    static engine::RefPtr<AngryCatDeathAnimation> create();
    AngryCatDeathAnimation();

    // "b2" for a boy ex of look 2, "g1" for a girl ex of look 1.
    static std::string sheetPrefix();
    QvSprite* cat() const { return m_cat; }

private:
    QvSprite* m_cat = nullptr;
};
