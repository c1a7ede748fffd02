#pragma once

#include <string>

#include "Gameplay/Sprites/QvSprite.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextLabel.h"

// The game's TrueType text: a QvSprite (so it turns in depth like the rest of the art) that
// draws its text into a picture of its own and shows that picture whole. Every caption,
// counter and description of the game is one.
class QvLabelTTF : public QvSprite, public engine::TextLabel {
public:
    using HAlign = engine::TextHAlignment;
    using VAlign = engine::TextVAlignment;

    // Each gives none when the label cannot be initialised.
    static engine::RefPtr<QvLabelTTF> create(const std::string& text, const std::string& fontName,
                                             float fontSize);
    static engine::RefPtr<QvLabelTTF> create(const std::string& text, const std::string& fontName,
                                             float fontSize, const engine::Size& dimensions,
                                             HAlign hAlignment);
    static engine::RefPtr<QvLabelTTF> create(const std::string& text, const std::string& fontName,
                                             float fontSize, const engine::Size& dimensions,
                                             HAlign hAlignment, VAlign vAlignment);
    // The older spellings, box before font.
    static engine::RefPtr<QvLabelTTF> labelWithString(const std::string& text,
                                                      const std::string& fontName, float fontSize);
    static engine::RefPtr<QvLabelTTF> labelWithString(const std::string& text,
                                                      const engine::Size& dimensions,
                                                      HAlign hAlignment,
                                                      const std::string& fontName, float fontSize);
    static engine::RefPtr<QvLabelTTF> labelWithString(const std::string& text,
                                                      const engine::Size& dimensions,
                                                      HAlign hAlignment, VAlign vAlignment,
                                                      const std::string& fontName, float fontSize);
    // Empty, in Helvetica 12, as large as its text, left and top.
    static engine::RefPtr<QvLabelTTF> node();

    virtual bool init();
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const engine::Size& dimensions, HAlign hAlignment);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const engine::Size& dimensions, HAlign hAlignment, VAlign vAlignment);

    // Equal text changes nothing; new text is drawn at once.
    void setString(const std::string& text) override;
    // Null is refused with the animation code's assert box; the label keeps its text.
    void setString(const char* text);
    const std::string& getString() const override { return m_text; }

    // Equal values change nothing; new ones are drawn with the text when there is one.
    void setHorizontalAlignment(HAlign alignment);
    void setVerticalAlignment(VAlign alignment);
    void setDimensions(const engine::Size& dimensions);
    void setFontSize(float size);
    void setFontName(const std::string& fontName);
    HAlign getHorizontalAlignment() const { return m_hAlignment; }
    VAlign getVerticalAlignment() const { return m_vAlignment; }
    const engine::Size& getDimensions() const { return m_dimensions; }
    float getFontSize() const { return m_fontSize; }
    const std::string& getFontName() const { return m_fontName; }

    // "<QvLabelTTF | FontName = ..., FontSize = ...>".
    std::string description() const;
    // How often the text has been drawn into a picture.
    int getRenderCount() const { return m_renderCount; }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& worldTransform) override;

private:
    void updateTexture();
    // New values are drawn only once there is text to draw.
    void updateTextureIfText();

    engine::Size m_dimensions;
    HAlign m_hAlignment = HAlign::Center;
    VAlign m_vAlignment = VAlign::Top;
    std::string m_fontName;
    float m_fontSize = 0;
    std::string m_text;
    float m_renderedDensity = 0;
    int m_renderCount = 0;
};
