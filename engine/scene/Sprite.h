#pragma once

#include <limits>
#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A node showing one picture: a rectangle of a texture, in points. The rectangle may be a
// trimmed picture of a sprite sheet: the node's content size is then the untrimmed size and the
// picture sits inside it at its offset. Flips mirror the picture inside the content box; colour
// and opacity tint it; the blend function says how it mixes with what is behind.
class Sprite : public Node {
public:
    // A sprite without a picture (it draws nothing until given one).
    [[nodiscard]] static RefPtr<Sprite> create();
    // The whole picture of a resource file. A file that cannot be loaded logs and gives a
    // sprite without a picture, so a missing piece of art never stops the game.
    [[nodiscard]] static RefPtr<Sprite> create(const std::string& file);
    [[nodiscard]] static RefPtr<Sprite> create(const std::string& file, const Rect& rect);
    [[nodiscard]] static RefPtr<Sprite> createWithTexture(Texture2D* texture);
    [[nodiscard]] static RefPtr<Sprite> createWithTexture(Texture2D* texture, const Rect& rect,
                                                          bool rotated = false);
    // Null frames give a sprite without a picture.
    [[nodiscard]] static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; an unknown name logs and gives a sprite without a
    // picture.
    [[nodiscard]] static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);
    Sprite();
    ~Sprite() override;

    // For subclasses: the same as the factories, on an existing sprite.
    void initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    void initWithFile(const std::string& file);
    void initWithSpriteFrame(SpriteFrame* frame);

    // A new texture keeps the texture rectangle; the blend function follows the texture's kind
    // of alpha (straight or premultiplied).
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }

    // The picture's rectangle in the texture, in points, untrimmed and upright.
    void setTextureRect(const Rect& rect);
    // `rotated`: the picture lies turned a quarter clockwise in the texture (its rectangle keeps
    // the upright size). `untrimmedSize` becomes the content size. Every other way of giving the
    // sprite a picture goes through this one, so a subclass that measures pictures in other
    // units overrides only this.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    // The quad the picture fills in node space (before the offset): the texture rectangle's
    // size unless a subclass lays pictures out otherwise.
    const Rect& getVertexRect() const { return m_vertexRect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Where the picture's bottom-left corner sits inside the content box, after flips.
    const Vec2& getOffsetPosition() const { return m_offsetPosition; }

    // Shows a frame: its texture, rectangle, rotation, offset and original size. Null is ignored
    // with a log line.
    virtual void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // The frame being shown, as a new frame object.
    RefPtr<SpriteFrame> displayFrame() const;

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setBlendFunc(BlendFunc blend) { m_quad.blend = blend; }
    BlendFunc getBlendFunc() const { return m_quad.blend; }

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    // What setTextureRect sets, with the quad measured apart from the texture rectangle: `rect`
    // stays the region of the texture (in the texture's points), `vertexRect` is the quad drawn in
    // node space and the shown frame's trim offset is multiplied by `offsetScale` to match it.
    void layOutPicture(const Rect& rect, bool rotated, const Size& contentSize,
                       const Rect& vertexRect, float offsetScale);

private:
    void updateOffsetPosition();
    // The quad handed to the renderer, but for its colour, which is filled in at each draw;
    // laid out again after a change of picture, flip or content scale. Its blend is the
    // sprite's own.
    void layOutQuad(float contentScale);
    // draw's two ways: laid out again for a new content scale first, or as laid out.
    void layOutQuadAndDraw(Renderer& renderer, const AffineTransform& worldTransform, float scale);
    void drawLaidOutQuad(Renderer& renderer, const AffineTransform& worldTransform);

    Rect m_rect;
    Rect m_vertexRect;
    float m_offsetScale = 1;
    bool m_rectRotated = false;
    bool m_flipX = false;
    bool m_flipY = false;
    // What a draw reads and writes, on a cache line of its own: with the node's two, a sprite
    // is drawn from three. (The members above fill the space before it.)
    alignas(64) TexturedQuad m_quad;
    // The content scale m_quad was laid out for; kQuadStale, which equals no scale, when it has
    // to be laid out again. One compare a draw instead of a flag and a compare.
    static constexpr float kQuadStale = std::numeric_limits<float>::quiet_NaN();
    float m_quadScale = kQuadStale;
    RefPtr<Texture2D> m_texture;
    // The trimmed picture's centre relative to the untrimmed one, before flips (y up).
    Vec2 m_unflippedOffset;
    Vec2 m_offsetPosition;
};

}  // namespace engine
