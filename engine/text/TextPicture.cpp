/*
 * Carries a text from points to a pixel picture and back to the screen. drawTextPicture scales the
 * font size and the box by the density, lays out and rasterizes in pixels, then returns the size
 * divided back to points. drawWholePicture later stretches that picture over the label's box, so a
 * higher density adds detail rather than size.
 */
#include "engine/text/TextPicture.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

namespace {
// Below this a picture would lose whole glyphs; the window is never that much smaller.
constexpr float kMinDensity = 0.25f;
// Glyphs beyond this are bigger than any screen: a bad size must not ask for gigabytes.
constexpr float kMaxPixelSize = 1024;

// The finite test comes first because a NaN would pass through the clamp and has no integer value.
// 12 points at density 1.5 give 18, 0 gives 1, and 5000 pixels are cut to 1024.
int fontPixelSize(float points, float density) {
    const float pixels = points * density;
    return std::isfinite(pixels)
               ? static_cast<int>(std::lround(std::clamp(pixels, 1.0f, kMaxPixelSize)))
               : 1;
}
}  // namespace

float textPixelDensity() {
    const Director* director = Director::getInstance();
    // The larger axis wins, so scales of 1.5 and 2 draw at 2 and the picture need not be enlarged
    // in either direction.
    const float scale = std::max(director->getScaleX(), director->getScaleY());
    return std::isfinite(scale) ? std::max(kMinDensity, scale) : 1.0f;
}

TextPicture drawTextPicture(const std::string& text, const std::string& fontName, float fontSize,
                            const TextBox& box, float density) {
    TTF_Font* font = FontCache::getInstance()->font(fontName, fontPixelSize(fontSize, density));
    // Without a font nothing can be measured, so the box goes back as asked, its zero dimensions
    // not filled in.
    if (!font) return {nullptr, box.dimensions};
    const TextBox pixelBox{box.dimensions * density, box.hAlignment, box.vAlignment};
    const TextLayout layout =
        layoutText(text, pixelBox, static_cast<float>(TTF_FontLineSkip(font)),
                   [font](std::string_view s) { return measureText(font, s); });
    return {rasterizeText(font, layout), layout.size / density};
}

void drawWholePicture(const Sprite& label, Renderer& renderer, const AffineTransform& transform) {
    Texture2D* texture = label.getTexture();
    if (!texture) return;
    TexturedQuad quad;
    quad.texture = texture;
    quad.quad = {label.getOffsetPosition(), label.getTextureRect().size};
    // The quad is in points but the region is in the texture's own pixels.
    quad.region = {Vec2{}, texture->getContentSizeInPixels()};
    quad.flipX = label.isFlipX();
    quad.flipY = label.isFlipY();
    const Color3B& tint = label.getDisplayedColor();
    quad.color = {tint.r, tint.g, tint.b, label.getDisplayedOpacity()};
    quad.blend = label.getBlendFunc();
    renderer.drawQuad(quad, transform);
}

}  // namespace engine
