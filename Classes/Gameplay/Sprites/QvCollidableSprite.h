#pragma once

#include "Gameplay/Sprites/Collidable.h"
#include "Gameplay/Sprites/QvSprite.h"

// A sprite part that the ex can be hit on: a QvSprite carrying a collider. The collider's
// offset is kept apart, in colliderOffset, for the collision test to add to the sprite's
// position.
class QvCollidableSprite : public QvSprite, public Collidable {
public:
    static engine::RefPtr<QvCollidableSprite> create(ColliderData collider);
    explicit QvCollidableSprite(ColliderData collider);

    engine::Vec2 colliderOffset;
};
