#pragma once

// The promotion screens play their own pictures in silence and without the host's banner.
// Leaving gives back the volumes the player's sound and music switches say (full unless muted),
// so a switch set to off stays off.
namespace PromotionSound {
void silence();
void restore();
}  // namespace PromotionSound
