/*
 * Builds a node around one shared texture and filters what may be added to it. The file factory
 * hands its texture to the other one, so a single null check guards both.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<SpriteBatchNode> SpriteBatchNode::create(const std::string& file) {
    return createWithTexture(TextureCache::getInstance()->addImage(file));
}

RefPtr<SpriteBatchNode> SpriteBatchNode::createWithTexture(Texture2D* texture) {
    if (!texture) {
        ENGINE_LOG_WARN("SpriteBatchNode: no texture; no batch made");
        return nullptr;
    }
    return makeRef<SpriteBatchNode>(texture);
}

SpriteBatchNode::SpriteBatchNode(Texture2D* texture) : m_texture(texture) {}

SpriteBatchNode::~SpriteBatchNode() = default;

void SpriteBatchNode::setTexture(Texture2D* texture) {
    // Only the node's own reference changes; the textures of the children are left as they are.
    m_texture = texture;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    // A null child passes this test and is left to Node::addChild.
    if (child && !dynamic_cast<Sprite*>(child)) {
        ENGINE_LOG_WARN("SpriteBatchNode: only sprites can be added; child ignored");
        return;
    }
    Node::addChild(child, zOrder, tag);
}

}  // namespace engine
