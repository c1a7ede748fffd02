#include "Gameplay/Sprites/QvCollidableSprite.h"

engine::RefPtr<QvCollidableSprite> QvCollidableSprite::create(ColliderData collider) {
    return engine::makeRef<QvCollidableSprite>(collider);
}

QvCollidableSprite::QvCollidableSprite(ColliderData collider) : colliderOffset(collider.offset) {
    // Only the extents the shape uses are taken; an unknown kind keeps none.
    data.kind = collider.kind;
    if (collider.kind == kColliderCircle) {
        data.a = collider.a;
    } else if (collider.kind == kColliderBox) {
        data.a = collider.a;
        data.b = collider.b;
        data.c = collider.c;
        data.d = collider.d;
    }
}
