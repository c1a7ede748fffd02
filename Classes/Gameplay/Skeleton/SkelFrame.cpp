/*
 * Builds a frame covering the whole rectangle given, leaving the anchor point for the caller to
 * set.
 */
#include "Gameplay/Skeleton/SkelFrame.h"

engine::RefPtr<SkelFrame> SkelFrame::create(engine::Texture2D* texture, const engine::Rect& rect) {
    return engine::makeRef<SkelFrame>(texture, rect);
}

SkelFrame::SkelFrame(engine::Texture2D* texture, const engine::Rect& rect)
    : engine::SpriteFrame(texture, rect, false, {}, rect.size) {}
