#include "Gameplay/Sprites/QvSprite.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/data/QuotedText.h"
#include "engine/render/SpriteFrameCache.h"

using engine::AffineTransform;
using engine::RefPtr;

RefPtr<QvSprite> QvSprite::create() {
    return engine::makeRef<QvSprite>();
}

RefPtr<QvSprite> QvSprite::create(const std::string& file) {
    RefPtr<QvSprite> sprite = create();
    sprite->initWithFile(file);
    // The texture cache has already said why the picture is missing.
    if (!sprite->getTexture()) return nullptr;
    return sprite;
}

RefPtr<QvSprite> QvSprite::createWithSpriteFrameName(const std::string& frameName) {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        ENGINE_LOG_WARN("QvSprite: no sprite frame named %s",
                        engine::quotedForLog(frameName, '\'').c_str());
        return nullptr;
    }
    RefPtr<QvSprite> sprite = create();
    sprite->initWithSpriteFrame(frame);
    return sprite;
}

void QvSprite::setRotationX(float degrees) {
    m_rotationX = degrees;
    setTransformDirty();
}

void QvSprite::setRotationY(float degrees) {
    m_rotationY = degrees;
    setTransformDirty();
}

AffineTransform QvSprite::nodeToParentTransform() {
    if (!m_transformDirty) return m_transform;

    const engine::Vec2 ap = m_anchorPointInPoints;
    float x = m_position.x, y = m_position.y;
    if (m_ignoreAnchorPointForPosition) {
        x += ap.x;
        y += ap.y;
    }
    // Rotation X turns the sprite's Y axis and rotation Y its X axis; equal values are no depth
    // turn at all, so the plain rotation applies. Clockwise on screen, hence the negated angles.
    float cX, sX, cY, sY;
    if ((m_rotationX == 0 && m_rotationY == 0) || m_rotationX == m_rotationY) {
        const float r = -engine::degreesToRadians(m_rotation);
        cX = cY = std::cos(r);
        sX = sY = std::sin(r);
    } else {
        const float rx = -engine::degreesToRadians(m_rotationX);
        const float ry = -engine::degreesToRadians(m_rotationY);
        cX = std::cos(rx);
        sX = std::sin(rx);
        cY = std::cos(ry);
        sY = std::sin(ry);
    }
    const bool skewed = m_skewX != 0 || m_skewY != 0;
    const bool anchored = !(ap == engine::Vec2{});
    if (!skewed && anchored) {
        x += -ap.x * cY * m_scaleX + ap.y * sX * m_scaleY;
        y += -ap.x * sY * m_scaleX - ap.y * cX * m_scaleY;
    }
    m_transform =
        AffineTransform::make(m_scaleX * cY, m_scaleX * sY, -sX * m_scaleY, m_scaleY * cX, x, y);
    if (skewed) {
        const AffineTransform skew =
            AffineTransform::make(1, std::tan(engine::degreesToRadians(m_skewY)),
                                  std::tan(engine::degreesToRadians(m_skewX)), 1, 0, 0);
        m_transform = skew.concat(m_transform);
        if (anchored) m_transform = m_transform.translate(-ap.x, -ap.y);
    }
    m_transformDirty = false;
    return m_transform;
}

void QvSprite::setTextureRect(const engine::Rect& rect, bool rotated,
                              const engine::Size& untrimmedSize) {
    // The texture region stays in points (the draw turns it into pixels with the factor); the
    // quad and the content box grow by the factor so the picture keeps its pixel size.
    const float f = engine::Director::getInstance()->getContentScaleFactor();
    layOutPicture(rect, rotated, untrimmedSize * f, {rect.origin * f, rect.size * f}, f);
}
