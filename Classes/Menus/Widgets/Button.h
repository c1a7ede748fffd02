#pragma once

#include <string>

#include "Gameplay/QvLabelTTF.h"
#include "Gameplay/Sprites/QvSprite.h"

// A picture with a centred caption in the player's language. The screens use buttons as the
// normal and pressed pictures of their menu items; the caption is re-texted when the language
// changes.
class Button : public QvSprite {
public:
    // Each gives none when the picture cannot be had (logged).
    static engine::RefPtr<Button> create(const std::string& imageFile, const std::string& key,
                                         const std::string& fontName, float fontSize);
    static engine::RefPtr<Button> createSpriteFrame(const std::string& frameName,
                                                    const std::string& key,
                                                    const std::string& fontName, float fontSize);

    // A button whose picture could not be had: it draws nothing and has no caption (logged), so
    // a screen built from a damaged sheet still stands.
    static engine::RefPtr<Button> createBare(const std::string& key);

    bool initButton(const std::string& imageFile, const std::string& key,
                    const std::string& fontName, float fontSize);
    bool initButtonSpriteFrame(const std::string& frameName, const std::string& key,
                               const std::string& fontName, float fontSize);

    // The caption's setters change nothing on a button without a caption.
    // Moves the caption by `offset` from where it is now.
    void setTextPosition(const engine::Vec2& offset);
    void setTextScale(float scale);
    void setTextColor(const engine::Color3B& color);
    void setTextContent(const std::string& text);
    void setTextSize(float size);
    void setTextContentSize(const engine::Size& size);

    // A new key shows nothing new until updateText.
    void setKey(const std::string& key) { m_key = key; }
    const std::string& getKey() const { return m_key; }
    // Shows the key's translation, unless it is empty.
    void updateText();

    // Null when the button has no caption.
    QvLabelTTF* getCaption() const { return m_caption.get(); }

private:
    void addCaption(const std::string& key, const std::string& fontName, float fontSize);

    std::string m_key;
    engine::RefPtr<QvLabelTTF> m_caption;
};
