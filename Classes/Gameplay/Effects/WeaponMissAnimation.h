#pragma once

#include "Gameplay/Effects/DeathEffect.h"

// What a weapon does on the ground when it misses: one pass of its frames standing where it
// landed, or, for the angry cat, a cat that runs off to the right until it is well out of sight.
class WeaponMissAnimation : public DeathEffect {
public:
    static constexpr float kSecondsPerFrame = 0.2f;
    // How fast the missed cat runs away, in points per second.
    static constexpr float kCatSpeed = 100;

    // Where the sprite stands: x across, and k times its height up (negative: below the
    // effect's origin, so the frame reaches down to the ground).
    struct Placement {
        float x;
        float k;
    };
    static Placement placement(int weapon);

    // None (logged) for a value that is no weapon.
    static engine::RefPtr<WeaponMissAnimation> create(int weapon);
    explicit WeaponMissAnimation(int weapon);

    void update(float dt) override;

    QvSprite* sprite() const { return m_sprite; }
    const engine::Animation* animation() const { return m_animation.get(); }

private:
    // The sheet's frames from the catalogue; without catalogue entries, from the frame cache.
    std::vector<engine::SpriteFrame*> missFrames(const std::string& word);
    void finish();

    int m_weapon;
    QvSprite* m_sprite = nullptr;
    engine::RefPtr<engine::Animation> m_animation;
    std::vector<engine::RefPtr<engine::SpriteFrame>> m_frames;
};
