#pragma once

#include <array>

#include "Gameplay/Effects/DeathEffect.h"

class AnimatableSkeleton;

// The mud pie: a big splat on the chest, lumps sliding down the body (three of them ride along
// with the parts they stick to), one that drops to the floor and spreads into puddles.
class MudPieDeathAnimation : public DeathEffect {
public:
    // Seconds the effect lingers once every sprite has finished.
    static constexpr float kLingerSeconds = 3;

    static engine::RefPtr<MudPieDeathAnimation> create(AnimatableSkeleton* skeleton);
    explicit MudPieDeathAnimation(AnimatableSkeleton* skeleton);

    // Puts the riding lumps back on their parts; stops once nothing moves any more.
    void mudPieUpdate(float dt);

    // Pies 1 to 4, then the big splat and the three spills.
    QvSprite* pie(int k) const { return m_pies[static_cast<size_t>(k - 1)]; }
    QvSprite* splat() const { return m_splat; }

private:
    struct Rider {
        QvSprite* sprite;
        engine::RefPtr<engine::Node> part;
        engine::Vec2 offset;
    };
    QvSprite* placeOn(engine::Node* part, const std::string& frame, engine::Vec2 offset,
                      bool hidden);

    std::array<QvSprite*, 4> m_pies{};
    QvSprite* m_splat = nullptr;
    std::array<Rider, 3> m_riders{};
    bool m_lingering = false;
};
