#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// The game's sprite. Besides the plain rotation it turns about the X and the Y axis, which
// skews the picture as if it swung out of the screen (skeleton parts use it for depth turns),
// and it measures texture rectangles the way the skeleton art is cut: rectangles given in
// points are drawn at their size times the content scale factor, so a frame stored as its
// pixel size divided by the factor shows at its pixel size.
class QvSprite : public engine::Sprite {
public:
    // Each gives none when the picture or frame cannot be had (logged).
    static engine::RefPtr<QvSprite> create();
    static engine::RefPtr<QvSprite> create(const std::string& file);
    static engine::RefPtr<QvSprite> createWithSpriteFrameName(const std::string& frameName);

    // Only different values turn the sprite in depth; equal ones leave the plain rotation.
    void setRotationX(float degrees);
    void setRotationY(float degrees);
    float getRotationX() const { return m_rotationX; }
    float getRotationY() const { return m_rotationY; }

    engine::AffineTransform nodeToParentTransform() override;

    using engine::Sprite::setTextureRect;
    void setTextureRect(const engine::Rect& rect, bool rotated,
                        const engine::Size& untrimmedSize) override;

private:
    float m_rotationX = 0;
    float m_rotationY = 0;
};
