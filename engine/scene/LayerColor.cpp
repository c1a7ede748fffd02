/*
 * Draws a rectangle of one colour over the layer's content size. The colour is not stored here but
 * split into the node's colour and opacity, which draw puts together again from their displayed
 * values.
 */
#include "engine/scene/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

RefPtr<LayerColor> LayerColor::create() {
    return makeRef<LayerColor>();
}

RefPtr<LayerColor> LayerColor::create(Color4B color) {
    RefPtr<LayerColor> layer = create();
    layer->initWithColor(color);
    return layer;
}

RefPtr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    RefPtr<LayerColor> layer = create();
    layer->initWithColor(color, width, height);
    return layer;
}

// Starts as fully transparent black, so a layer from the plain create() shows nothing until it
// gets some opacity.
LayerColor::LayerColor() {
    setColor(Color3B::black());
    setOpacity(0);
}

void LayerColor::initWithColor(Color4B color) {
    const Size screen = Director::getInstance()->getWinSize();
    initWithColor(color, screen.width, screen.height);
}

// Alpha goes to the opacity: {255, 0, 0, 128} gives red at opacity 128.
void LayerColor::initWithColor(Color4B color, float width, float height) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize({width, height});
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    const Color3B& tint = getDisplayedColor();
    const Color4B fill{tint.r, tint.g, tint.b, getDisplayedOpacity()};
    renderer.drawSolidRect({Vec2{}, getContentSize()}, fill, m_blend, worldTransform);
}

}  // namespace engine
