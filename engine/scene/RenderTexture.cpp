/*
 * Draws nodes into a texture and shows that texture through a child sprite. begin pushes the
 * texture onto the renderer's targets and end pops it, so each successful pass needs its end
 * before drawing goes elsewhere. The renderer pointer is held only while a pass is open.
 */
#include "engine/scene/RenderTexture.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<RenderTexture> RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        ENGINE_LOG_ERROR("RenderTexture: a %d x %d target is refused", width, height);
        return nullptr;
    }
    // The size in points becomes whole pixels by rounding: 101 points at a scale of 1.5 are 151.5,
    // so 152 pixels.
    const float scale = Director::getInstance()->getContentScaleFactor();
    RefPtr<Texture2D> texture =
        Texture2D::createRenderTarget(static_cast<int>(std::lround(width * scale)),
                                      static_cast<int>(std::lround(height * scale)));
    if (!texture) return nullptr;
    return makeRef<RenderTexture>(std::move(texture));
}

// The sprite must be made from the member, as the parameter has been moved from; this needs
// m_texture declared before m_sprite.
RenderTexture::RenderTexture(RefPtr<Texture2D> texture)
    : m_texture(std::move(texture)), m_sprite(Sprite::createWithTexture(m_texture.get())) {
    addChild(m_sprite);
}

RenderTexture::~RenderTexture() {
    if (m_drawing) end();
}

bool RenderTexture::begin() {
    // A second begin pushes nothing, so one end closes the pass however often begin was called.
    if (m_drawing) return true;
    m_renderer = Director::getInstance()->getRenderer();
    if (!m_renderer || !m_renderer->pushRenderTarget(*m_texture)) {
        if (!m_failureLogged)
            ENGINE_LOG_ERROR("RenderTexture: %s; nothing is drawn into it",
                             m_renderer ? "the target cannot be drawn into" : "no renderer");
        m_failureLogged = true;
        m_renderer = nullptr;
        return false;
    }
    // Set before the clear below, which would otherwise take itself to be outside a pass and call
    // begin again without end.
    m_drawing = true;
    if (!m_cleared) clear({0, 0, 0, 0});
    return true;
}

bool RenderTexture::beginWithClear(const Color4F& color) {
    if (!begin()) return false;
    clear(color);
    return true;
}

void RenderTexture::clear(const Color4F& color) {
    // Outside a pass, clear opens one for itself and closes it again; inside one, it leaves the
    // pass open.
    const bool alone = !m_drawing;
    if (alone && !begin()) return;
    m_renderer->clear(color.toColor4B());
    m_cleared = true;
    if (alone) end();
}

void RenderTexture::drawNode(Node& node) {
    if (!m_drawing) return;
    // The given scale stands in for the parent's transform, so the node's ancestors do not move it
    // here, though visit still applies opacity and colour cascading from its parent.
    node.visit(*m_renderer, targetTransform());
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_renderer->popRenderTarget();
    m_renderer = nullptr;
    m_drawing = false;
}

AffineTransform RenderTexture::targetTransform() const {
    // Points to the target's pixels.
    const float scale = Director::getInstance()->getContentScaleFactor();
    return AffineTransform::identity().scale(scale, scale);
}

}  // namespace engine
