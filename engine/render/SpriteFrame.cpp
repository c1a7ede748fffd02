/*
 * Makes frames that pair a texture with a rectangle in points, and turns that rectangle back into
 * texture pixels on request. The factories funnel into the longest createWithTexture, which
 * refuses a null texture before the constructor runs.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : m_texture(texture),
      m_rect(rect),
      m_rotated(rotated),
      m_offset(offset),
      m_originalSize(originalSize) {}

RefPtr<SpriteFrame> SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // Stopping here keeps a failed load from adding the "no texture given" warning of the overload
    // below.
    if (!texture) return nullptr;
    return createWithTexture(texture, rect);
}

RefPtr<SpriteFrame> SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, {}, rect.size);
}

RefPtr<SpriteFrame> SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect,
                                                   bool rotated, const Vec2& offset,
                                                   const Size& originalSize) {
    if (!texture) {
        ENGINE_LOG_WARN("SpriteFrame: no texture given; no frame made");
        return nullptr;
    }
    return RefPtr<SpriteFrame>(new SpriteFrame(texture, rect, rotated, offset, originalSize));
}

Rect SpriteFrame::getRectInPixels() const {
    // The factor is read on every call. At a factor of 2, a 20x30 rectangle at (10, 5) comes out
    // as 40x60 at (20, 10).
    const float scale = Director::getInstance()->getContentScaleFactor();
    return {m_rect.origin * scale, m_rect.size * scale};
}

}  // namespace engine
