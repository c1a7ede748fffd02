/*
 * Keeps a label's picture in step with its text, font, size, box and alignments. The constructor
 * and each setter that changes a value go through updateTexture(), which draws the text at the
 * current window density and hands the pixels to the sprite's texture. draw() compares that
 * density with the one last used, so a change of window scale is picked up when the label is next
 * drawn.
 */
#include "engine/text/LabelTTF.h"

#include "engine/render/Texture2D.h"
#include "engine/text/TextPicture.h"

namespace engine {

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
    // Runs in the body because it reads all the members set above.
    updateTexture();
}

void LabelTTF::setString(const std::string& text) {
    // Setting the same text every frame costs one comparison. A real change draws at once, so
    // changing three properties in a row draws three pictures.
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
    return textPixelDensity();
}

void LabelTTF::updateTexture() {
    const float density = pixelDensity();
    // Recorded before the outcome is known, so a failed drawing is not tried again every frame,
    // only after a property or the density changes.
    m_renderedDensity = density;
    const TextPicture picture = drawTextPicture(
        m_text, m_fontName, m_fontSize, {m_dimensions, m_hAlignment, m_vAlignment}, density);
    if (!picture.pixels) {
        // Already logged; the label keeps its box but shows nothing.
        setTexture(nullptr);
        setTextureRect({Vec2{}, m_dimensions});
        return;
    }
    ++m_renderCount;
    // An existing texture gets the new pixels in place; one is created for the first picture or
    // after a failure cleared it.
    if (Texture2D* texture = getTexture())
        texture->setPixels(picture.pixels);
    else
        setTexture(Texture2D::createWithSurface(picture.pixels).get());
    // The size is in points, not pixels: a box 100 points wide at density 2 has a picture about
    // 200 pixels wide, yet the label stays 100 wide.
    setTextureRect({Vec2{}, picture.size});
}

void LabelTTF::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    // The window changed scale since the text was drawn: draw it again at the new density.
    if (pixelDensity() != m_renderedDensity) updateTexture();
    // The picture has the window's density rather than the textures' content scale, so the
    // whole of it goes into the label's box.
    drawWholePicture(*this, renderer, worldTransform);
}

}  // namespace engine
