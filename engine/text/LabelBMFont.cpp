/*
 * Turns a text into one child sprite per drawable character, using a font borrowed from
 * BMFontCache. The constructor, and the setters when they see a real change, run updateCharacters,
 * which lays the whole text out again in font pixels and places the sprites in points. Sprites are
 * pooled in m_characters: the first m_shown entries belong to the current text and the rest stay
 * hidden for reuse.
 */
#include "engine/text/LabelBMFont.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BMFontCache.h"
#include "engine/text/BMFontLayout.h"

namespace engine {

RefPtr<LabelBMFont> LabelBMFont::create(const std::string& text, const std::string& fntFile,
                                        float lineWidth, TextHAlignment alignment) {
    return makeRef<LabelBMFont>(text, fntFile, lineWidth, alignment);
}

LabelBMFont::LabelBMFont(const std::string& text, const std::string& fntFile, float lineWidth,
                         TextHAlignment alignment)
    : m_text(text),
      m_fntFile(fntFile),
      m_lineWidth(lineWidth),
      m_alignment(alignment),
      m_font(&BMFontCache::getInstance()->font(fntFile)) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    updateCharacters();
}

void LabelBMFont::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    updateCharacters();
}

void LabelBMFont::setWidth(float lineWidth) {
    if (lineWidth == m_lineWidth) return;
    m_lineWidth = lineWidth;
    updateCharacters();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    updateCharacters();
}

Sprite* LabelBMFont::getCharacterSprite(size_t index) const {
    return index < m_shown ? m_characters[index].get() : nullptr;
}

// Grows the pool by at most one sprite, so indices must be asked for in order from 0, as
// updateCharacters does; an index past the size would read outside the vector.
Sprite* LabelBMFont::characterSprite(size_t index) {
    if (index == m_characters.size()) {
        m_characters.push_back(Sprite::create());
        addChild(m_characters.back(), 0, static_cast<int>(index));
    }
    return m_characters[index].get();
}

void LabelBMFont::updateCharacters() {
    m_shown = 0;
    if (!m_font->empty()) {
        // The font's numbers are pixels of its pages; the scene works in points.
        const float scale = Director::getInstance()->getContentScaleFactor();
        const BMFontLayout layout =
            layoutBMFont(m_font->data, m_text, m_lineWidth * scale, m_alignment);
        for (const PlacedGlyph& placed : layout.glyphs) {
            Texture2D* page = m_font->pages[static_cast<size_t>(placed.glyph->page)].get();
            // Skipped before m_shown goes up, so the drawn characters keep indices without gaps.
            if (!page) continue;  // its picture is missing, which the texture cache reported
            const Rect& r = placed.glyph->rect;
            Sprite* sprite = characterSprite(m_shown++);
            sprite->setTexture(page);
            sprite->setTextureRect({r.origin / scale, r.size / scale});
            // At scale 2 a 20 x 30 pixel glyph placed at (40, 0) becomes 10 x 15 points,
            // positioned by its middle at (25, 7.5).
            sprite->setPosition((placed.position + Vec2{r.size.width, r.size.height} / 2) / scale);
            sprite->setVisible(true);
        }
        setContentSize(layout.size / scale);
        reportMissing(layout.missing);
    } else {
        setContentSize({});
    }
    // Going from five characters to three hides sprites 3 and 4; with an empty font m_shown is 0
    // and the whole pool is hidden.
    for (size_t i = m_shown; i < m_characters.size(); ++i) m_characters[i]->setVisible(false);
}

// m_reported outlives text changes, so a character is logged once per label however often the text
// is set.
void LabelBMFont::reportMissing(const std::u32string& missing) {
    for (char32_t cp : missing) {
        if (m_reported.find(cp) != std::u32string::npos) continue;
        m_reported.push_back(cp);
        ENGINE_LOG_WARN("LabelBMFont: %s has no character U+%04X; it is left out",
                        m_fntFile.c_str(), static_cast<unsigned>(cp));
    }
}

}  // namespace engine
