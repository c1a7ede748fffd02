#pragma once

#include <memory>

#include "App/Observable.h"
#include "App/Observer.h"
#include "App/StateMachine.h"
#include "Gameplay/Sprites/Collidable.h"
#include "Gameplay/Thrower/StopMotionAnimatable.h"
#include "engine/base/Geometry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

class Player;
class PlayField;
class ProjectileWeapon;
using PlayerStateMachine = StateMachine<Player>;

// The thrower at the left of the play screen: its poses, the weapon in hand, the
// flamethrower's flame and a three-state machine (idle, aiming, attacking). The play screen
// feeds it the aim and steps it once a frame; it flies the projectile, tests it against the
// target and announces a hit with kEventExHit.
//
// Observer comes first among the bases: the bus calls handlers through Observer member
// pointers, and only a base at the object's start makes that call well-typed.
class Player : public Observer, public engine::Node, public Observable {
public:
    // The play screen runs the projectile-following camera under this tag.
    static constexpr int kFollowActionTag = 20;

    ~Player() override;

    void onExit() override;
    void onEnter() override;
    // Builds the poses for the weapon's family.
    virtual void prepareImage(int weapon);
    virtual void attack();
    // Poses the body and puts the weapon at the launch point for the current aim.
    virtual void applyRotation();
    // The hit test, then the state's step.
    void update(float dt) override;
    // Where a touch starts aiming, relative to the aiming pivot.
    virtual engine::Rect getTouchRect() const = 0;
    // The launch point for the current aim, in this node's coordinates.
    virtual engine::Vec2 getWeaponPos() const = 0;

    bool isIdling() const;
    void idle();
    void enableTrail(bool on);
    void setTarget(Collidable* target) { m_target = target; }
    Collidable* getTarget() const { return m_target; }
    // 0 bow, 1 throw, 2 flamethrower; the bow's for a thrower without poses.
    int getWeaponCategory() const;
    void changeFrame(AnimationId id, int frame);
    void prepareWeapon(float angle, float power);

    void initValues();
    void prepareAim();
    void setWeapon(int weapon);
    void removeWeapon();
    void prepareAttack();
    void attackDone();
    bool checkCollision();
    void updateWeapon(float dt);

    // kEventWeaponMiss: the flame goes out.
    void stopFlameThrowerParticle(EventArgument* argument);
    // kEventExHit: back to idle with the next weapon in hand.
    void onExHit(EventArgument* argument);

    // Cleared by the play screen when a run ends, so a projectile out of the area stops.
    bool isAttacking() const { return m_attacking; }
    void setAttacking(bool on) { m_attacking = on; }

    float getAimAngle() const { return m_aimAngle; }
    float getPower() const { return m_power; }
    PlayerStateMachine* getStateMachine() const { return m_stateMachine.get(); }
    StopMotionAnimatable* getAnimation() const { return m_animation.get(); }
    ProjectileWeapon* getWeapon() const { return m_weapon.get(); }
    engine::ParticleSystem* getFlameParticle() const { return m_flameParticle.get(); }

protected:
    explicit Player(PlayField& field);

    // The play layer that made this thrower; it outlives it.
    PlayField& m_field;

    std::unique_ptr<PlayerStateMachine> m_stateMachine;
    float m_power = 0;
    Collidable* m_target = nullptr;
    std::unique_ptr<StopMotionAnimatable> m_animation;
    float m_aimAngle = 0;
    engine::RefPtr<ProjectileWeapon> m_weapon;
    engine::RefPtr<engine::ParticleSystem> m_flameParticle;
    bool m_attacking = false;

    // The launch point: a base point turned by the aim and then offset.
    engine::Vec2 turnedLaunchPoint(engine::Vec2 base, engine::Vec2 offset) const;
};
