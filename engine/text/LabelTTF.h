#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/TextAlignment.h"

namespace engine {

// A text drawn with a TrueType font into a texture the label shows whole. The text is UTF-8;
// the font is a resource file or a family name (see FontCache). Dimensions of (0, 0) make the
// label as large as its text; a width wraps the text between words; the text sits in the box by
// the alignments. The picture is drawn at the window's pixel density, so text stays sharp when
// the design is scaled up, and it is drawn again only when something about it changes.
class LabelTTF : public Sprite {
public:
    [[nodiscard]] static RefPtr<LabelTTF> create(const std::string& text,
                                                 const std::string& fontName, float fontSize);
    [[nodiscard]] static RefPtr<LabelTTF> create(const std::string& text,
                                                 const std::string& fontName, float fontSize,
                                                 const Size& dimensions, TextHAlignment hAlignment,
                                                 TextVAlignment vAlignment = TextVAlignment::Top);
    LabelTTF(const std::string& text, const std::string& fontName, float fontSize,
             const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    // How often the text has been drawn into a picture, for tests and benchmarks.
    int getRenderCount() const { return m_renderCount; }

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

private:
    // Pixels per point the picture is drawn at: the design-to-window scale.
    static float pixelDensity();
    void updateTexture();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize;
    Size m_dimensions;
    TextHAlignment m_hAlignment;
    TextVAlignment m_vAlignment;
    float m_renderedDensity = 0;
    int m_renderCount = 0;
};

}  // namespace engine
