#pragma once

#include "Gameplay/Faces/PlayBalloon.h"
#include "Gameplay/Sprites/Collidable.h"
#include "Gameplay/Sprites/ColliderData.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "engine/actions/Animate.h"
#include "engine/scene/Node.h"

// The four heights a balloon floats at, in tablet units above the ex's position.
inline constexpr float g_randomPositions[4] = {50, 150, 250, 350};
// The balloon's hit circle.
inline const ColliderData g_balloonCollider{kColliderCircle, {0, 0}, 26, 0, 0, 0};

// The balloon that floats beside the ex for the coffee cup, the shark, the mace balloon and the
// piranha: the thrower aims at it instead of the ex, and a hit pops it and counts as a hit on
// the ex. It bobs until it pops.
class BalloonTarget : public engine::Node, public PlayBalloon, public Collidable {
public:
    // A projectile within this many points of the balloon's circle still pops it: the balloon
    // is easier to hit than the ex.
    static constexpr float kAllowance = 10;
    // The height slot at the near and middle distances.
    static constexpr int kNearSlot = 2;
    static constexpr float kPopSecondsPerFrame = 0.05f;

    // Uses the current weapon's balloon.
    // `host`, when there is one, takes the balloon away once it has popped.
    static engine::RefPtr<BalloonTarget> create(BalloonHost* host = nullptr);
    BalloonTarget();

    // Lets PlayBalloon::factory() build balloons.
    static void install();

    // Given the ex's position.
    void setRandomPostion(float x, float y) override;
    bool willCollide(Collidable* other) override;
    void playPopAnimation();
    void popAnim();
    void playFloatAnimation();

    void pauseSchedulerAndActions() override;
    void resumeSchedulerAndActions() override;

    engine::Node& balloonNode() override { return *this; }
    Collidable& balloonCollidable() override { return *this; }

    QvSprite* balloon() const { return m_balloon.get(); }
    bool isPopping() const { return m_popping; }
    // Where the projectile is tested against, in the play layer's coordinates.
    engine::Vec2 colliderCentre() const;

private:
    void popped();

    BalloonHost* m_host = nullptr;
    engine::RefPtr<QvSprite> m_balloon;
    engine::RefPtr<engine::Animate> m_pop;
    float m_colliderOffsetY = 0;
    float m_heightOffset = 0;
    bool m_popping = false;
};
