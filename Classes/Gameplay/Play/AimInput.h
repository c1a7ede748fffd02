#pragma once

#include "engine/base/Geometry.h"

// How a touch becomes an aim, and how a fling moves the view. Pure arithmetic, so the play
// screen's touch handlers stay short and the numbers can be checked on their own.
namespace AimInput {

// Degrees from the touch height: 45 up at the bottom of the window, 22 down from 80 % of
// its height upwards.
float aimAngle(float touchY, float windowHeight);

// Launch power 0..1 from how far left of the pivot the touch is pulled. The phone layouts
// draw everything smaller, so the same power takes a shorter pull there.
float aimPower(float touchX, float pivotX, bool tabletLayout, float contentScale);

// Where a fling sends the view: the layer's x to move to and how long it takes, or nothing
// when the layer did not move during the touch (or the touch took no time). `moved` is the layer's
// movement during the touch, `seconds` the touch's length, `touchX` where it ended, `exEndX` the
// layer's x when it shows the ex's end.
struct Fling {
    bool moves = false;
    float targetX = 0;
    float duration = 0;
    bool towardsThrower = false;
};
Fling fling(float moved, double seconds, float touchX, float exEndX);

}  // namespace AimInput
