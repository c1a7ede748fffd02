/*
 * Renders a string into a texture and shows it as a sprite. The create and labelWithString forms
 * all end in the longest initWithString, which stores the layout and font and then sets the text.
 * From there updateTexture does the drawing, reached by new text, by a changed property while
 * there is text, or from draw when the pixel density has changed.
 */
#include "Gameplay/QvLabelTTF.h"

#include <cstdio>

#include "Gameplay/Skeleton/AnimationAssert.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextPicture.h"

using engine::RefPtr;
using engine::Size;

namespace {
// The name support reports know this file by.
constexpr const char* kSource = "Classes/Gameplay/QvLabelTTF";

RefPtr<QvLabelTTF> made(RefPtr<QvLabelTTF> label, bool initialised) {
    return initialised ? label : nullptr;
}
}  // namespace

RefPtr<QvLabelTTF> QvLabelTTF::create(const std::string& text, const std::string& fontName,
                                      float fontSize) {
    // Short forms differ in their default: this one centres the lines, while the three-argument
    // initWithString aligns them left.
    return create(text, fontName, fontSize, {}, HAlign::Center, VAlign::Top);
}

RefPtr<QvLabelTTF> QvLabelTTF::create(const std::string& text, const std::string& fontName,
                                      float fontSize, const Size& dimensions, HAlign hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, VAlign::Top);
}

RefPtr<QvLabelTTF> QvLabelTTF::create(const std::string& text, const std::string& fontName,
                                      float fontSize, const Size& dimensions, HAlign hAlignment,
                                      VAlign vAlignment) {
    auto label = engine::makeRef<QvLabelTTF>();
    const bool ok =
        label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    return made(label, ok);
}

RefPtr<QvLabelTTF> QvLabelTTF::labelWithString(const std::string& text, const std::string& fontName,
                                               float fontSize) {
    return create(text, fontName, fontSize);
}

RefPtr<QvLabelTTF> QvLabelTTF::labelWithString(const std::string& text, const Size& dimensions,
                                               HAlign hAlignment, const std::string& fontName,
                                               float fontSize) {
    return create(text, fontName, fontSize, dimensions, hAlignment);
}

RefPtr<QvLabelTTF> QvLabelTTF::labelWithString(const std::string& text, const Size& dimensions,
                                               HAlign hAlignment, VAlign vAlignment,
                                               const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

RefPtr<QvLabelTTF> QvLabelTTF::node() {
    auto label = engine::makeRef<QvLabelTTF>();
    const bool ok = label->init();
    return made(label, ok);
}

bool QvLabelTTF::init() {
    return initWithString("", "Helvetica", 12);
}

bool QvLabelTTF::initWithString(const std::string& text, const std::string& fontName,
                                float fontSize) {
    return initWithString(text, fontName, fontSize, {}, HAlign::Left, VAlign::Top);
}

bool QvLabelTTF::initWithString(const std::string& text, const std::string& fontName,
                                float fontSize, const Size& dimensions, HAlign hAlignment) {
    return initWithString(text, fontName, fontSize, dimensions, hAlignment, VAlign::Top);
}

bool QvLabelTTF::initWithString(const std::string& text, const std::string& fontName,
                                float fontSize, const Size& dimensions, HAlign hAlignment,
                                VAlign vAlignment) {
    // The sprite is set up without a texture first, and the text comes last, because setString may
    // draw at once and reads all the fields stored before it.
    initWithTexture(nullptr, {}, false);
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    m_fontName = fontName;
    m_fontSize = fontSize;
    setString(text);
    return true;
}

void QvLabelTTF::setString(const std::string& text) {
    // m_text starts out empty, so a label initialised with empty text returns here and has no
    // texture until it gets real text.
    if (text == m_text) return;
    m_text = text;
    updateTexture();
}

void QvLabelTTF::setString(const char* text) {
    if (!text) {
        showAnimationAssert(kSource, "setString", __LINE__);
        return;
    }
    // The explicit std::string picks the other overload; passing the pointer on would call this
    // method again without end.
    setString(std::string(text));
}

void QvLabelTTF::setHorizontalAlignment(HAlign alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    // Each changed property redraws existing text: altering font, size and box on a filled label
    // costs three drawings, while setting them before the text costs one.
    updateTextureIfText();
}

void QvLabelTTF::setVerticalAlignment(VAlign alignment) {
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    updateTextureIfText();
}

void QvLabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    updateTextureIfText();
}

void QvLabelTTF::setFontSize(float size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    updateTextureIfText();
}

void QvLabelTTF::setFontName(const std::string& fontName) {
    if (fontName == m_fontName) return;
    m_fontName = fontName;
    updateTextureIfText();
}

std::string QvLabelTTF::description() const {
    char text[256];
    // snprintf cuts the result to the buffer, so a very long font name is shortened. Helvetica at
    // 12 reads "<QvLabelTTF | FontName = Helvetica, FontSize = 12.0>".
    std::snprintf(text, sizeof text, "<QvLabelTTF | FontName = %s, FontSize = %.1f>",
                  m_fontName.c_str(), m_fontSize);
    return text;
}

void QvLabelTTF::updateTextureIfText() {
    // The setter has already stored its value, so the next setString draws with it.
    if (!m_text.empty()) updateTexture();
}

void QvLabelTTF::updateTexture() {
    const float density = engine::textPixelDensity();
    // Noted before the drawing can fail; otherwise draw would see an outdated density and try the
    // failed text again on every frame.
    m_renderedDensity = density;
    const engine::TextPicture picture = engine::drawTextPicture(
        m_text, m_fontName, m_fontSize, {m_dimensions, m_hAlignment, m_vAlignment}, density);
    // The picture is measured in points already: the plain sprite's rectangle, not the game's
    // content-scaled one.
    if (!picture.pixels) {
        // Already logged; the label keeps its box but shows nothing.
        setTexture(nullptr);
        // With the texture gone, the next successful drawing takes the branch below that creates a
        // new one.
        engine::Sprite::setTextureRect({{}, m_dimensions}, false, m_dimensions);
        return;
    }
    // Failed drawings have returned by now, so they are not counted.
    ++m_renderCount;
    // An existing texture object is kept and only its pixels are replaced, so redrawing a counter
    // creates no new texture each time.
    if (engine::Texture2D* texture = getTexture())
        texture->setPixels(picture.pixels);
    else
        setTexture(engine::Texture2D::createWithSurface(picture.pixels).get());
    // The label's size follows the drawn picture, so it can change with every new text.
    engine::Sprite::setTextureRect({{}, picture.size}, false, picture.size);
}

// The density check runs before the sprite is drawn, so the same frame already shows the redrawn
// text. Empty text is left out, as it has nothing to sharpen.
void QvLabelTTF::draw(engine::Renderer& renderer, const engine::AffineTransform& worldTransform) {
    // The window changed scale since the text was drawn: draw it again at the new density.
    if (!m_text.empty() && engine::textPixelDensity() != m_renderedDensity) updateTexture();
    engine::drawWholePicture(*this, renderer, worldTransform);
}
