#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// One picture inside a texture, as sprite sheets describe it: where it sits, whether the packer
// turned it a quarter clockwise to save space, and how much transparent border was trimmed off
// (the offset of the trimmed picture's centre from the original's, y up, and the original size).
// Rectangles, offsets and sizes are in points; `rect.size` is always the upright picture's size,
// so a rotated picture occupies `rect.size` with width and height swapped in the texture.
class SpriteFrame : public Ref {
public:
    // The whole rectangle of a picture file, untrimmed. Null (logged) when the file cannot be
    // loaded.
    [[nodiscard]] static RefPtr<SpriteFrame> create(const std::string& file, const Rect& rect);
    [[nodiscard]] static RefPtr<SpriteFrame> createWithTexture(Texture2D* texture,
                                                               const Rect& rect);
    [[nodiscard]] static RefPtr<SpriteFrame> createWithTexture(Texture2D* texture, const Rect& rect,
                                                               bool rotated, const Vec2& offset,
                                                               const Size& originalSize);

    Texture2D* getTexture() const { return m_texture.get(); }
    void setTexture(Texture2D* texture) { m_texture = texture; }

    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    // The rectangle in texture pixels, still with the upright size (see above).
    Rect getRectInPixels() const;
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& offset) { m_offset = offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }

protected:
    // For frames that carry more than the picture (the game's skeleton frames add an anchor).
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                const Size& originalSize);

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine
