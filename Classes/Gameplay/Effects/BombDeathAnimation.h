#pragma once

#include "Gameplay/Effects/DeathEffect.h"

// The blast that rises from the ex's chest, then the dust that settles where the torso ended up.
// The dust ends the death animation: the event comes after it, not at the skeleton's end.
class BombDeathAnimation : public DeathEffect {
public:
    // Seconds the flash animation takes (four frames of 0.2 s); the zoom and halo are timed by it.
    static constexpr float kFlashSeconds = 0.8f;

    static engine::RefPtr<BombDeathAnimation> create(engine::Node* torso);
    explicit BombDeathAnimation(engine::Node* torso);

    // The dust on the floor under the torso, then the event, then a blink and away.
    void animateDust();
    void dispatchExDeathAnimEnd();

    QvSprite* flash() const { return m_flash; }
    QvSprite* dust() const { return m_dust; }

private:
    engine::RefPtr<engine::Node> m_torso;
    QvSprite* m_flash = nullptr;
    QvSprite* m_dust = nullptr;
};
