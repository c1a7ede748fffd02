/*
 * Sets a colour on the group itself and copies it to the direct children that are sprites or
 * bitmap-font labels; the copy is made once per call.
 */
#include "Gameplay/Sprites/QvNodeRGBA.h"

#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"

engine::RefPtr<QvNodeRGBA> QvNodeRGBA::create() {
    return engine::makeRef<QvNodeRGBA>();
}

namespace {

bool takesColour(engine::Node* node) {
    return dynamic_cast<engine::Sprite*>(node) || dynamic_cast<engine::LabelBMFont*>(node);
}

}  // namespace

void QvNodeRGBA::setColor(const engine::Color3B& color) {
    engine::Node::setColor(color);
    for (const auto& child : getChildren())
        if (takesColour(child.get())) child->setColor(color);
}
