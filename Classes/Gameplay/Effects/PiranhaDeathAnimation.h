#pragma once

#include "Gameplay/Effects/DeathEffect.h"

// One of the five piranhas that leap out of the pool and bite the ex, each on its own part.
class PiranhaDeathAnimation : public DeathEffect {
public:
    static constexpr int kCount = 5;
    static constexpr int kBites = 4;  // after the first

    // Per part index, in the ex's part order: where the fish leaps from (tablet units, before
    // the boy's offset), the boy ex's extra offset, where it bites, and which way it faces.
    static const engine::Vec2 m_pInitialPosition[kCount];
    static const engine::Vec2 g_guyOffset[kCount];
    static const engine::Vec2 m_pBitePosition[kCount];
    static const float m_pScaleX[kCount];

    // An index outside 0..4 is logged and taken as 0.
    static engine::RefPtr<PiranhaDeathAnimation> create(engine::Node* part, int index);
    PiranhaDeathAnimation(engine::Node* part, int index);

    // Following the part while it bites: once per frame the fish sits on the bite point.
    void schedulePositionUpdate();
    void unschedulePositionUpdate();
    void updatePosition(float dt);

    QvSprite* fish() const { return m_fish; }
    engine::Vec2 startPosition() const { return m_start; }

private:
    engine::Vec2 bitePoint() const;

    engine::RefPtr<engine::Node> m_part;
    int m_index;
    QvSprite* m_fish = nullptr;
    engine::Vec2 m_start;
};
