#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

class Renderer;
class Sprite;
class Texture2D;

// A picture the game draws nodes into: begin, clear, draw nodes, end, and the sprite shows what
// was drawn. The sprite is a child centred on the node's position, so placing the render
// texture places the picture. Drawing goes through the director's renderer; in the target,
// points are the target's own (origin bottom-left) and nothing lands outside its size.
class RenderTexture : public Node {
public:
    // A target of `width` x `height` points (times the content scale in pixels). Null, logged,
    // for an empty or negative size.
    [[nodiscard]] static RefPtr<RenderTexture> create(int width, int height);

    // Starts drawing into the target; false (logged once) without a renderer or when the target
    // cannot be drawn into, and then drawNode and clear do nothing until end.
    bool begin();
    bool beginWithClear(const Color4F& color);
    // Fills the whole target; between begin and end, or on its own.
    void clear(const Color4F& color);
    // Draws `node` and its children into the target, placed by their own transforms.
    void drawNode(Node& node);
    void end();
    bool isDrawing() const { return m_drawing; }

    Sprite* getSprite() const { return m_sprite.get(); }
    Texture2D* getTexture() const { return m_texture.get(); }

    RenderTexture(RefPtr<Texture2D> texture);
    ~RenderTexture() override;

private:
    AffineTransform targetTransform() const;

    RefPtr<Texture2D> m_texture;
    RefPtr<Sprite> m_sprite;
    Renderer* m_renderer = nullptr;
    bool m_drawing = false;
    // A new target holds whatever the device left there until it is first cleared.
    bool m_cleared = false;
    bool m_failureLogged = false;
};

}  // namespace engine
