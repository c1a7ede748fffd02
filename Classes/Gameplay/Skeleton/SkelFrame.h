#pragma once

#include "engine/render/SpriteFrame.h"

// One image part of a skeleton: a sprite frame plus the anchor point the part sprite takes
// whenever it shows this frame, since each picture of a part is cut around its own pivot.
class SkelFrame : public engine::SpriteFrame {
public:
    // A frame without a texture is allowed: it is the slot setImages fills later.
    [[nodiscard]] static engine::RefPtr<SkelFrame> create(engine::Texture2D* texture,
                                                          const engine::Rect& rect);

    SkelFrame(engine::Texture2D* texture, const engine::Rect& rect);

    engine::Vec2 anchorPoint;
};
