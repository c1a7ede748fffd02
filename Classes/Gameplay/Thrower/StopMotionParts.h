#pragma once

#include "Gameplay/Sprites/QvSprite.h"
#include "engine/base/Geometry.h"

// What every pose does to a thrower's part sprite.

// Shows a rectangle of the part's texture, in points, untrimmed.
inline void showPicture(QvSprite& part, const engine::Rect& rect) {
    part.setTextureRect(rect, false, rect.size);
}

// Re-hangs a part under another parent without clean-up, so its actions keep running.
inline void moveToParent(QvSprite& part, engine::Node& parent, int zOrder) {
    engine::RefPtr<QvSprite> keep(&part);
    part.removeFromParent(false);
    parent.addChild(&part, zOrder);
}

// The same, keeping the z-order the part had.
inline void moveToParent(QvSprite& part, engine::Node& parent) {
    moveToParent(part, parent, part.getZOrder());
}
