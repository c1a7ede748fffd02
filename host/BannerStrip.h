#pragma once

#include "engine/scene/Node.h"

namespace host {

// The host's own stand-in for a banner advertisement: a dark strip along the bottom of the
// design area with a light band in it, drawn above the game. It takes no touches: it only
// shows where the banner would be and whether the game wants it.
class BannerStrip final : public engine::Node {
public:
    static engine::RefPtr<BannerStrip> create();
    BannerStrip();

    // In design points, laid out over the current design size.
    const engine::Rect& strip() const { return m_strip; }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world) override;

private:
    engine::Rect m_strip;
};

}  // namespace host
