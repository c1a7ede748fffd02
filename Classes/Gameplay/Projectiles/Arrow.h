#pragma once

#include "Gameplay/Projectiles/ProjectileWeapon.h"
#include "Gameplay/Sprites/QvCollidableSprite.h"
#include "Gameplay/Sprites/TransformData.h"

// A bow-shot projectile. It can switch to a fixed time step when the ex sees it about to
// touch (so a fast arrow cannot step over a thin part), stick in the ex, and then follow the
// part it sticks in.
class PlayField;

class Arrow : public ProjectileWeapon {
public:
    static engine::RefPtr<Arrow> create(int weapon, PlayField& field);
    Arrow(int weapon, PlayField& field);

    void update(float dt) override;
    void prepareWeapon(float power, float angle) override;

    bool getWillUseFixedDelta() const { return willUseFixedDelta; }
    void setWillUseFixedDelta(bool on) { willUseFixedDelta = on; }
    // Where the arc puts the arrow a little later (0.15 s, the crossbow 0.175 s).
    engine::Vec2 getAdvancedPosition() const;

    // Stuck in the ex: the flying picture gives way to the pierced one.
    void piercedMode(int hitBodyPart);
    bool isPierced() const { return pierced; }

    void setSpriteToFollow(QvCollidableSprite* part) { spriteToFollow = part; }
    QvCollidableSprite* getSpriteToFollow() const { return spriteToFollow; }
    // Takes the followed part's pose as the one to move from.
    void initTransformPos();
    // Moves and turns by as much as the followed part did since the last call.
    void followSpriteTransform();

    // The fire arrow's burning tip; null for other arrows and once stuck.
    QvSprite* getFlame() const { return flame.get(); }

private:
    bool willUseFixedDelta = false;
    bool pierced = false;
    QvCollidableSprite* spriteToFollow = nullptr;
    TransformData followTransform;
    engine::RefPtr<QvSprite> flame;
};
