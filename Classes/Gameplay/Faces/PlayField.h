#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class QvSprite;

// What the thrower, its projectiles and the ex ask of the play screen while a round runs. The
// play layer (GameScene) answers it; the actors see only this, so they build and test without
// the whole screen, and the screen is free to grow without them rebuilding. The play layer
// hands itself to each actor it creates, so no actor has to look for it.
class PlayField {
public:
    // The play layer is the running screen's child with this tag.
    static constexpr int kTag = 0;

    virtual ~PlayField() = default;

    // The layer itself: the camera is its position, and the throw's follow action runs on it.
    virtual engine::Node& playNode() = 0;

    // Twice the design width scaled by the layer's scale, and the design height.
    virtual engine::Vec2 getScreenLimit() const = 0;
    // Whether the camera follows the next projectile.
    virtual bool willFollowCamera() const = 0;
    // The camera leaves the thrower.
    virtual void isOnCameraFollow() = 0;
    // The layer runs its bounded follow of the flying projectile, within (0, 0, limit), under
    // the thrower's follow tag (Player::kFollowActionTag).
    virtual void followProjectile(engine::Node& projectile) = 0;

    // Trail dots: onto the layer that receives them; clearing the other one; swapping the two.
    virtual void addTrail(QvSprite* dot) = 0;
    virtual void removeTrail() = 0;
    virtual void switchTrailLayer() = 0;

    // The praise message the next hit shows (-1 none).
    virtual void setPendingPopup(int popup) = 0;
    // A throw started: the idle chatter waits again from now.
    virtual void resetThoughtBubbleTimer() = 0;
};
