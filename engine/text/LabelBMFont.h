#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextAlignment.h"

namespace engine {

class Sprite;
struct BMFont;

// A text drawn with a bitmap font (.fnt text file plus page pictures): one sprite per character,
// children of the label, so each can be moved, tinted or animated on its own (child tag = the
// character's index among the drawn ones). The label's colour and opacity reach every
// character. Lines wrap between words at the line width (0: only at '\n') and align within it.
class LabelBMFont : public Node {
public:
    // A missing or broken font file is logged once and gives an empty label.
    [[nodiscard]] static RefPtr<LabelBMFont> create(
        const std::string& text, const std::string& fntFile, float lineWidth = 0,
        TextHAlignment alignment = TextHAlignment::Left);
    LabelBMFont(const std::string& text, const std::string& fntFile, float lineWidth,
                TextHAlignment alignment);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setWidth(float lineWidth);
    float getWidth() const { return m_lineWidth; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return m_alignment; }
    const std::string& getFntFile() const { return m_fntFile; }

    // The sprite of the i-th drawn character, or null past the end.
    Sprite* getCharacterSprite(size_t index) const;
    size_t getCharacterCount() const { return m_shown; }

private:
    void updateCharacters();
    Sprite* characterSprite(size_t index);
    void reportMissing(const std::u32string& missing);

    std::string m_text;
    std::string m_fntFile;
    float m_lineWidth;
    TextHAlignment m_alignment;
    const BMFont* m_font;
    // Kept across text changes and hidden when unused, so a counter that changes every frame
    // does not make and drop sprites every frame.
    std::vector<RefPtr<Sprite>> m_characters;
    size_t m_shown = 0;
    std::u32string m_reported;
};

}  // namespace engine
