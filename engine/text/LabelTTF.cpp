#include "engine/text/LabelTTF.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

namespace {
// Below this a picture would lose whole glyphs; the window is never that much smaller.
constexpr float kMinDensity = 0.25f;
// Glyphs beyond this are bigger than any screen: a bad size must not ask for gigabytes.
constexpr float kMaxPixelSize = 1024;

int fontPixelSize(float points, float density) {
    const float pixels = points * density;
    return std::isfinite(pixels)
               ? static_cast<int>(std::lround(std::clamp(pixels, 1.0f, kMaxPixelSize)))
               : 1;
}
}  // namespace

RefPtr<LabelTTF> LabelTTF::create(const std::string& text, const std::string& fontName,
                                  float fontSize) {
    return create(text, fontName, fontSize, {}, TextHAlignment::Left, TextVAlignment::Top);
}

RefPtr<LabelTTF> LabelTTF::create(const std::string& text, const std::string& fontName,
                                  float fontSize, const Size& dimensions, TextHAlignment hAlignment,
                                  TextVAlignment vAlignment) {
    return makeRef<LabelTTF>(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

LabelTTF::LabelTTF(const std::string& text, const std::string& fontName, float fontSize,
                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
    : m_text(text),
      m_fontName(fontName),
      m_fontSize(fontSize),
      m_dimensions(dimensions),
      m_hAlignment(hAlignment),
      m_vAlignment(vAlignment) {
    updateTexture();
}

void LabelTTF::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName == m_fontName) return;
    m_fontName = fontName;
    updateTexture();
}

void LabelTTF::setFontSize(float size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    updateTexture();
}

float LabelTTF::pixelDensity() {
    const Director* director = Director::getInstance();
    const float scale = std::max(director->getScaleX(), director->getScaleY());
    return std::isfinite(scale) ? std::max(kMinDensity, scale) : 1.0f;
}

void LabelTTF::updateTexture() {
    const float density = pixelDensity();
    m_renderedDensity = density;
    TTF_Font* font = FontCache::getInstance()->font(m_fontName, fontPixelSize(m_fontSize, density));
    SDL_Surface* picture = nullptr;
    TextLayout layout;
    if (font) {
        const TextBox box{m_dimensions * density, m_hAlignment, m_vAlignment};
        layout = layoutText(m_text, box, static_cast<float>(TTF_FontLineSkip(font)),
                            [font](std::string_view s) { return measureText(font, s); });
        picture = rasterizeText(font, layout);
        ++m_renderCount;
    }
    if (!picture) {
        // Already logged; the label keeps its box but shows nothing.
        setTexture(nullptr);
        setTextureRect({Vec2{}, m_dimensions});
        return;
    }
    if (Texture2D* texture = getTexture())
        texture->setPixels(picture);
    else
        setTexture(Texture2D::createWithSurface(picture));
    setTextureRect({Vec2{}, layout.size / density});
}

void LabelTTF::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    // The window changed scale since the text was drawn: draw it again at the new density.
    if (pixelDensity() != m_renderedDensity) updateTexture();
    Texture2D* texture = getTexture();
    if (!texture) return;
    // The picture has the window's density rather than the textures' content scale, so the
    // whole of it goes into the label's box.
    TexturedQuad quad;
    quad.texture = texture;
    quad.quad = {getOffsetPosition(), getTextureRect().size};
    quad.region = {Vec2{}, texture->getContentSizeInPixels()};
    quad.flipX = isFlipX();
    quad.flipY = isFlipY();
    const Color3B& tint = getDisplayedColor();
    quad.color = {tint.r, tint.g, tint.b, getDisplayedOpacity()};
    quad.blend = getBlendFunc();
    renderer.drawQuad(quad, worldTransform);
}

}  // namespace engine
