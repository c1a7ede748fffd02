#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "App/GameTypes.h"
#include "App/Observable.h"
#include "App/Observer.h"
#include "App/StateMachine.h"
#include "Gameplay/Skeleton/AnimSkelCallback.h"
#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "Gameplay/Sprites/Collidable.h"
#include "Gameplay/Sprites/QvCollidableSprite.h"
#include "engine/base/Geometry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

class Arrow;
class Ex;
class ExEffects;
class PlayField;
using ExStateMachine = StateMachine<Ex>;

// The emitters a hit animation starts and stops on the ex.
enum ExEmitter {
    kExEmitterFart,
    kExEmitterFartSmoke,
    kExEmitterItchyBomb,
    kExEmitterItchyBombSmoke,
    kExEmitterHeart,
    kExEmitterFireArrow,
    kExEmitterRottenEgg,
    kExEmitterUglyBomb,
    kExEmitterGuiltBombSmoke,
    kExEmitterCoffeeSmoke,
    kExEmitterMaceBalloonSmoke,
};
inline constexpr int kExEmitterCount = 11;

// The target: an idle skeleton with five hit parts, a death skeleton per weapon, its own
// state machine (idle, death, teleport, revive) and the collision query of a projectile.
// The ends of its animations go to the play screen over the event bus. Observer first, as for
// every receiver of the bus (see Player).
class Ex : public Observer,
           public engine::Node,
           public Observable,
           public AnimSkelCallback,
           public Collidable {
public:
    // Children with these tags are death-animation effects and emitters.
    static constexpr int kEffectTag = 0;
    static constexpr int kEmitterTag = 1;
    // The margin, in tablet units, within which an arrow is switched to small steps.
    static constexpr float kLookAheadMargin = 30;

    // Reads the thrower's gender, the ex's look and the weapon from the progress store.
    static engine::RefPtr<Ex> create(PlayField& field);
    explicit Ex(PlayField& field);
    ~Ex() override;

    // The weapons' hit effects; not owned, null for none.
    static void installEffects(ExEffects* effects);
    static ExEffects* installedEffects();

    virtual void playIdleAnimation();
    virtual void playDeathAnimation();
    // The death skeleton of the current weapon.
    void prepareAnimation();
    void removeDeathSkel();
    void playTeleportAnimation();
    void teleportAnimationDone();
    void blinkRevive();
    void blinkReviveDone();

    // Whether the projectile touches a part; names the part hit and may stick an arrow in it.
    bool willCollide(Collidable* other) override;
    // What a projectile where `probe` is would strike, by the same test, without striking: the
    // first collider it meets and the body part that hit counts as (kHitHeart inside the heart
    // circle). Nothing met: collider kNoCollider, part kHitNone.
    struct Strike {
        static constexpr size_t kNoCollider = SIZE_MAX;
        size_t collider = kNoCollider;
        int part = kHitNone;
    };
    Strike strikeOf(Collidable& probe);
    // The middle of the heart circle, on the play layer.
    engine::Vec2 heartCentre() const;
    // One part against the projectile's circle at `point` (play-screen units), widened by
    // `margin`.
    bool calculateCollision(QvCollidableSprite* part, Collidable* other, engine::Vec2 point,
                            float margin);

    int hitBodyPart() const { return m_hitBodyPart; }
    void resetHitBodyPart();
    ExStateMachine* getStateMachine() const { return m_stateMachine.get(); }
    bool isIdling() const;
    void willShowEx(bool show);

    void removeAttachedWeapon();
    void resetDeathEffects();
    // Where the thought bubble points, in the ex's coordinates.
    engine::Vec2 getThoughtBubblePos() const;

    // A listened frame of the death animation.
    void callback(int32_t frame) override;
    // The state's step, then the stuck arrow follows its part.
    void update(float dt) override;
    void pauseSchedulerAndActions() override;
    void resumeSchedulerAndActions() override;

    // Once a frame while scheduled by a hit animation: the ex slides left; the fart cloud
    // follows the thigh.
    void slideUpdate(float dt);
    void fartUpdate(float dt);

    // --- what the hit effects work with ---
    bool isGirl() const { return m_assetGender == kGirlAssetGender; }
    int getLook() const { return m_look; }
    int getDeathEndFrame() const { return m_deathEndFrame; }
    AnimatableSkeleton* getIdleSkeleton() const { return m_idleSkeleton.get(); }
    AnimatableSkeleton* getDeathSkeleton() const { return m_deathSkeleton.get(); }
    Arrow* getAttachedWeapon() const { return m_attachedWeapon.get(); }
    bool isFollowingAttachedWeapon() const { return m_followAttachedWeapon; }
    const std::vector<std::string>& getPartNames() const { return m_partNames; }
    const std::vector<int>& getBodyParts() const { return m_bodyParts; }
    bool getLookAhead() const { return m_lookAhead; }
    // The head-shot and heart circles, about the head part's position and the torso's
    // collider point (the heart's offset turns with the torso).
    const ColliderData& getHeadZone() const { return m_headZone; }
    const ColliderData& getHeartZone() const { return m_heartZone; }
    engine::RefPtr<engine::ParticleSystem>& emitter(ExEmitter which);
    // The frames the death animation of a weapon is listened at (-1: its end).
    static std::vector<int32_t> deathCallbackFrames(int weapon, bool girl);
    // The animation a weapon's death plays for a body part.
    static std::string deathAnimationName(int weapon, int hitBodyPart);

private:
    static constexpr int kGirlAssetGender = 2;

    // The play layer that made this ex; it takes the praise a hit earns.
    PlayField& m_field;
    static constexpr int kBoyAssetGender = 1;

    void dispatchDeathAnimDone();
    void endDeathAnimation();
    // Part i was hit: names the body part (head and heart zones), praises, sticks an arrow.
    void resolveHit(size_t i, Collidable* other, Arrow* arrow, engine::Vec2 p);
    // The body part a hit on collider i by a circle of that radius at p counts as.
    int partStruck(size_t i, float radius, engine::Vec2 p) const;
    void playArrowVoice();
    void pauseOrResumeEffects(bool pause);

    int32_t m_deathEndFrame = 0;
    int m_hitBodyPart;
    std::unique_ptr<ExStateMachine> m_stateMachine;
    engine::RefPtr<AnimatableSkeleton> m_idleSkeleton;
    engine::RefPtr<AnimatableSkeleton> m_deathSkeleton;
    engine::RefPtr<Arrow> m_attachedWeapon;
    bool m_followAttachedWeapon = false;
    std::array<engine::RefPtr<engine::ParticleSystem>, kExEmitterCount> m_emitters;

    int m_assetGender;
    int m_look;
    std::string m_plist;
    std::string m_rootKey;
    std::vector<std::string> m_partNames;
    std::vector<int> m_bodyParts;
    ColliderData m_headZone;
    ColliderData m_heartZone;
    bool m_lookAhead = false;
    // The hit's end has been handled; later frames of the same animation are not heard.
    bool m_deathEnded = false;
    // Where the ex stood when the hit began, to come back to after the ugly potion's slide.
    engine::Vec2 m_standingSpot;
    bool m_hasStandingSpot = false;
};
