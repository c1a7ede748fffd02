/*
 * Builds sprites from textures, files or sprite frames and turns the chosen picture into one quad
 * for the renderer. Giving a sprite a picture runs through setTextureRect into layOutPicture,
 * which stores the geometry and has updateOffsetPosition place the picture in the content box.
 * Changes of texture, rectangle or flip only mark the quad stale by setting m_quadScale to
 * kQuadStale. The next draw then lays the quad out again, while later draws at the same content
 * scale just refresh its colour.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// The blend function pictures of a texture's kind of alpha are drawn with unless told otherwise.
BlendFunc defaultBlendFor(const Texture2D* texture) {
    // No texture counts as straight alpha, so a sprite without a picture still has a default for
    // setTexture to compare with.
    return texture && texture->hasPremultipliedAlpha() ? BlendFunc::alphaPremultiplied()
                                                       : BlendFunc::alphaNonPremultiplied();
}

Rect wholePicture(const Texture2D& texture) {
    return {Vec2{}, texture.getContentSize()};
}

}  // namespace

RefPtr<Sprite> Sprite::create() {
    return makeRef<Sprite>();
}

RefPtr<Sprite> Sprite::create(const std::string& file) {
    RefPtr<Sprite> sprite = create();
    sprite->initWithFile(file);
    return sprite;
}

RefPtr<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
    RefPtr<Sprite> sprite = create();
    if (Texture2D* texture = TextureCache::getInstance()->addImage(file))
        sprite->initWithTexture(texture, rect, false);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture) {
    RefPtr<Sprite> sprite = create();
    if (texture) sprite->initWithTexture(texture, wholePicture(*texture), false);
    return sprite;
}

// Unlike the whole-picture overload, this one passes a null texture on: the sprite takes its
// content size from the rectangle but draws nothing.
RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    RefPtr<Sprite> sprite = create();
    sprite->initWithTexture(texture, rect, rotated);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    RefPtr<Sprite> sprite = create();
    sprite->initWithSpriteFrame(frame);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

Sprite::Sprite() {
    // A virtual call in a constructor, so a subclass's override of setAnchorPoint does not run
    // here.
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() = default;

void Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
}

void Sprite::initWithFile(const std::string& file) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(file))
        initWithTexture(texture, wholePicture(*texture), false);
}

void Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Null stops here, before setDisplayFrame would log its own warning.
    if (frame) setDisplayFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    // A blend chosen on purpose (additive glows) survives a change of texture.
    if (m_quad.blend == defaultBlendFor(m_texture.get())) m_quad.blend = defaultBlendFor(texture);
    // Replaced only after the blend test, which needs the old texture to know the old default.
    m_texture = texture;
    // Until layOutQuad runs, m_quad.texture still points to the previous texture; the stale mark
    // makes the next draw replace it before reading it.
    m_quadScale = kQuadStale;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    layOutPicture(rect, rotated, untrimmedSize, rect, 1);
}

// The fields and the content size must be set before updateOffsetPosition, which computes from
// them.
void Sprite::layOutPicture(const Rect& rect, bool rotated, const Size& contentSize,
                           const Rect& vertexRect, float offsetScale) {
    m_rect = rect;
    m_rectRotated = rotated;
    m_vertexRect = vertexRect;
    m_offsetScale = offsetScale;
    setContentSize(contentSize);
    updateOffsetPosition();
}

// Turns the centre-relative trim offset into the picture's bottom-left corner. A 60x40 picture in
// a 100x80 box with offset (10, -5) and scale 1 lands at (10 + 20, -5 + 20) = (30, 15). Flipped in
// x it lands at -10 + 20 = 10, which was the margin on its right before.
void Sprite::updateOffsetPosition() {
    Vec2 offset = m_unflippedOffset * m_offsetScale;
    if (m_flipX) offset.x = -offset.x;
    if (m_flipY) offset.y = -offset.y;
    const Size& box = getContentSize();
    m_offsetPosition = {offset.x + (box.width - m_vertexRect.size.width) / 2,
                        offset.y + (box.height - m_vertexRect.size.height) / 2};
    m_quadScale = kQuadStale;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        ENGINE_LOG_WARN("Sprite: null display frame ignored");
        return;
    }
    // Stored first, because setTextureRect below leads to updateOffsetPosition, which reads it.
    m_unflippedOffset = frame->getOffset();
    if (frame->getTexture() != m_texture.get()) setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

// The original size is not compared, so frames that differ only in that count as the same.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == m_texture.get() && frame->getRect() == m_rect &&
           frame->isRotated() == m_rectRotated && frame->getOffset() == m_unflippedOffset;
}

// The current content size serves as the original size, so a setContentSize made after the frame
// was set shows up in the result.
RefPtr<SpriteFrame> Sprite::displayFrame() const {
    if (!m_texture) return nullptr;
    return SpriteFrame::createWithTexture(m_texture.get(), m_rect, m_rectRotated, m_unflippedOffset,
                                          getContentSize());
}

void Sprite::setFlipX(bool flip) {
    m_flipX = flip;
    updateOffsetPosition();
}

void Sprite::setFlipY(bool flip) {
    m_flipY = flip;
    updateOffsetPosition();
}

void Sprite::layOutQuad(float contentScale) {
    m_quad.texture = m_texture.get();
    m_quad.quad = {m_offsetPosition, m_vertexRect.size};
    // A rotated picture covers a region with its sides swapped: 60x40 upright takes 40x60 in the
    // texture. The quad above keeps the upright size.
    const Size laidOut = m_rectRotated ? Size{m_rect.size.height, m_rect.size.width} : m_rect.size;
    // Only the texture region is scaled; the quad stays in points. At scale 2 a 40x60 region at
    // (10, 20) becomes 80x120 at (20, 40).
    m_quad.region = {m_rect.origin * contentScale, laidOut * contentScale};
    m_quad.rotated = m_rectRotated;
    m_quad.flipX = m_flipX;
    m_quad.flipY = m_flipY;
    m_quadScale = contentScale;
}

inline void Sprite::drawLaidOutQuad(Renderer& renderer, const AffineTransform& worldTransform) {
    // The quad's own, as laid out: a draw reads nothing of the sprite beyond its quad.
    const Texture2D* texture = m_quad.texture;
    if (!texture) return;
    const Color3B& tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    // Rebuilt from the displayed tint at each draw, so the darkening below never builds up from
    // frame to frame.
    m_quad.color = {tint.r, tint.g, tint.b, opacity};
    if (texture->hasPremultipliedAlpha()) {
        // Premultiplied pictures fade by darkening too, or they would turn into a glow.
        m_quad.color.r = static_cast<uint8_t>(tint.r * opacity / 255);
        // The product is an int, so it cannot wrap before the division, which rounds down: 200 at
        // opacity 128 gives 25600 / 255 = 100.
        m_quad.color.g = static_cast<uint8_t>(tint.g * opacity / 255);
        m_quad.color.b = static_cast<uint8_t>(tint.b * opacity / 255);
    }
    renderer.drawQuad(m_quad, worldTransform);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    // Asked for at each draw, so a changed content scale is noticed without telling the sprites.
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Laying out again is a call of its own, out of the way, so that the common draw makes
    // none before handing the quad over and keeps nothing across one.
    if (!(scale == m_quadScale)) {
        // Also reached after kQuadStale was set: it is NaN, which compares unequal to everything,
        // so no scale can match it.
        layOutQuadAndDraw(renderer, worldTransform, scale);
        return;
    }
    drawLaidOutQuad(renderer, worldTransform);
}

void Sprite::layOutQuadAndDraw(Renderer& renderer, const AffineTransform& worldTransform,
                               float scale) {
    // Has to come first, since the drawing step takes even its texture check from m_quad.
    layOutQuad(scale);
    drawLaidOutQuad(renderer, worldTransform);
}

}  // namespace engine
