#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// Holds sprites cut from one texture (a sprite sheet). The renderer already batches consecutive
// draws of one texture, so the node only names the shared texture and draws its children like
// any node; adding anything but a sprite is refused, since nothing else can share the texture.
class SpriteBatchNode : public Node {
public:
    // Null (logged) when the file cannot be loaded.
    [[nodiscard]] static RefPtr<SpriteBatchNode> create(const std::string& file);
    // Null (logged) without a texture.
    [[nodiscard]] static RefPtr<SpriteBatchNode> createWithTexture(Texture2D* texture);
    explicit SpriteBatchNode(Texture2D* texture);
    ~SpriteBatchNode() override;

    Texture2D* getTexture() const { return m_texture.get(); }
    void setTexture(Texture2D* texture);

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    RefPtr<Texture2D> m_texture;
};

}  // namespace engine
