#pragma once

#include "Gameplay/Effects/DeathEffect.h"

// The shark that waits, out of sight, above the ex while it idles, then drops and swallows it.
// It ends the death animation: the event comes after its last bites.
class SharkDeathAnimation : public DeathEffect {
public:
    static engine::RefPtr<SharkDeathAnimation> create();
    SharkDeathAnimation();

    void runSharkAction();
    void dispatchExDeathAnimDone();

    QvSprite* shark() const { return m_shark; }
    bool hasStruck() const { return m_started; }

private:
    QvSprite* m_shark = nullptr;
    bool m_started = false;
};
