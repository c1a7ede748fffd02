#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour over its content size (the screen's size unless given).
// The colour's alpha is the node's opacity, so fades work on it like on any node.
class LayerColor : public Layer {
public:
    [[nodiscard]] static RefPtr<LayerColor> create();
    [[nodiscard]] static RefPtr<LayerColor> create(Color4B color);
    [[nodiscard]] static RefPtr<LayerColor> create(Color4B color, float width, float height);
    LayerColor();

    void initWithColor(Color4B color);
    void initWithColor(Color4B color, float width, float height);

    void changeWidth(float width) { setContentSize({width, getContentSize().height}); }
    void changeHeight(float height) { setContentSize({getContentSize().width, height}); }
    void changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

private:
    BlendFunc m_blend;
};

}  // namespace engine
