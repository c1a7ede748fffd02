#pragma once

#include "engine/base/Geometry.h"

// Where things stand on the play layer. The layer is drawn in the tablet's design points and
// scaled for the phones; everything that aims, flies or is hit measures from the same pivot.
namespace PlayLayout {

// The tablet's design size, in which the pivot is given.
inline constexpr float kTabletWidth = 1024;
inline constexpr float kTabletHeight = 768;
// The aiming pivot as shares of the tablet screen: where the thrower stands, and where the
// projectiles' coordinates have their origin.
inline constexpr float kPivotShareX = 0.18f;
inline constexpr float kPivotShareY = 0.28f;
// The play layer is this many design widths wide: the thrower's half and the ex's.
inline constexpr float kPlayAreaWidths = 2;

// The aiming pivot on the play layer, scaled for the layout.
inline engine::Vec2 aimingPivot(float contentScale) {
    return {kPivotShareX * kTabletWidth * contentScale,
            kPivotShareY * kTabletHeight * contentScale};
}

// The play area's far corner for a design size and the layer's scale: the layer's width in
// window points at that scale, and the design height.
inline engine::Vec2 playArea(engine::Vec2 designSize, float layerScale) {
    return {designSize.x * kPlayAreaWidths * layerScale, designSize.y};
}

}  // namespace PlayLayout
