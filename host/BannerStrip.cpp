/*
 * Paints a flat strip along the bottom edge of the design area. The constructor fixes its
 * rectangle from the director's window size, and draw fills that rectangle first and then a
 * lighter band placed by fractions of it.
 */
#include "host/BannerStrip.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace host {

namespace {
constexpr engine::Color4B kStripColor{20, 20, 20, 230};
constexpr engine::Color4B kBandColor{200, 200, 200, 255};
// A phone banner is about a fifteenth of a landscape screen's height.
constexpr float kHeightShare = 1.0f / 15;
}  // namespace

engine::RefPtr<BannerStrip> BannerStrip::create() {
    return engine::makeRef<BannerStrip>();
}

BannerStrip::BannerStrip() {
    // Read once here, so a strip made before a change of design size keeps its old layout.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    m_strip = {0, 0, win.width, win.height * kHeightShare};
}

void BannerStrip::draw(engine::Renderer& renderer, const engine::AffineTransform& world) {
    const engine::BlendFunc blend = engine::BlendFunc::alphaNonPremultiplied();
    renderer.drawSolidRect(m_strip, kStripColor, blend, world);
    const float h = m_strip.size.height;
    renderer.drawSolidRect(
        {m_strip.size.width * 0.25f, h * 0.35f, m_strip.size.width * 0.5f, h * 0.3f}, kBandColor,
        blend, world);
}

}  // namespace host
