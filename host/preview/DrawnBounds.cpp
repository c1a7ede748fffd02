/*
 * Walks a node and its visible descendants and joins the transformed boxes of the textured sprites
 * into one, which stays empty until the first such sprite is found.
 */
#include "host/preview/DrawnBounds.h"

#include "engine/scene/Sprite.h"

namespace host {

namespace {

void addPicture(engine::Node& node, const engine::AffineTransform& world,
                std::optional<engine::Rect>& bounds) {
    auto* sprite = dynamic_cast<engine::Sprite*>(&node);
    if (!sprite || !sprite->getTexture()) return;
    const engine::Size size = sprite->getVertexRect().size;
    if (size.width <= 0 || size.height <= 0) return;
    const engine::Rect box = world.apply(engine::Rect{sprite->getOffsetPosition(), size});
    bounds = bounds ? bounds->unionWithRect(box) : box;
}

void walk(engine::Node& node, const engine::AffineTransform& world,
          std::optional<engine::Rect>& bounds) {
    addPicture(node, world, bounds);
    // The child's own transform applies first, then its ancestors'. A hidden child takes its whole
    // subtree out, while the root's own visibility isn't checked.
    for (const auto& child : node.getChildren())
        if (child->isVisible()) walk(*child, child->nodeToParentTransform().concat(world), bounds);
}

}  // namespace

std::optional<engine::Rect> drawnBounds(engine::Node& root) {
    std::optional<engine::Rect> bounds;
    walk(root, engine::AffineTransform::identity(), bounds);
    return bounds;
}

}  // namespace host
