#pragma once

#include "Gameplay/Sprites/QvSprite.h"
#include "engine/base/Ref.h"

// The flickering flame of the fire arrow, shown on the drawn arrow in the thrower's hand and on
// the arrow in flight.
engine::RefPtr<QvSprite> createArrowFlame();
