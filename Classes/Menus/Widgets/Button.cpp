/*
 * Builds a button in two steps, picture first and caption second, because the caption takes its
 * width and its centre from the picture's size. The factories that load a picture return a button
 * only if that picture was found. A caption that can't be made is tolerated: `m_caption` stays
 * null, and the setters check for that before doing anything. The key stays with the button, so
 * updateText can look up the translation again and replace whatever text is showing.
 */
#include "Menus/Widgets/Button.h"

#include "Data/LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/data/QuotedText.h"
#include "engine/render/SpriteFrameCache.h"

using engine::RefPtr;

RefPtr<Button> Button::create(const std::string& imageFile, const std::string& key,
                              const std::string& fontName, float fontSize) {
    auto button = engine::makeRef<Button>();
    return button->initButton(imageFile, key, fontName, fontSize) ? button : nullptr;
}

RefPtr<Button> Button::createSpriteFrame(const std::string& frameName, const std::string& key,
                                         const std::string& fontName, float fontSize) {
    auto button = engine::makeRef<Button>();
    return button->initButtonSpriteFrame(frameName, key, fontName, fontSize) ? button : nullptr;
}

RefPtr<Button> Button::createBare(const std::string& key) {
    ENGINE_LOG_WARN("Button %s has no picture and is drawn without a caption",
                    engine::quotedForLog(key).c_str());
    auto button = engine::makeRef<Button>();
    button->m_key = key;
    return button;
}

bool Button::initButton(const std::string& imageFile, const std::string& key,
                        const std::string& fontName, float fontSize) {
    // Success is judged by the texture afterwards; returning false makes create drop the new
    // button and give null.
    initWithFile(imageFile);
    // The texture cache has already said why the picture is missing.
    if (!getTexture()) return false;
    addCaption(key, fontName, fontSize);
    return true;
}

bool Button::initButtonSpriteFrame(const std::string& frameName, const std::string& key,
                                   const std::string& fontName, float fontSize) {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    // The frame cache has already said which name is missing.
    if (!frame) return false;
    initWithSpriteFrame(frame);
    addCaption(key, fontName, fontSize);
    return true;
}

void Button::addCaption(const std::string& key, const std::string& fontName, float fontSize) {
    m_key = key;
    std::string text = LocalizationManager::getStringForKey(key);
    // A key without a translation is shown as it is, so the button is not left blank.
    if (text.empty()) text = key;
    const engine::Size size = getContentSize();
    m_caption = QvLabelTTF::create(text, fontName, fontSize, {size.width, 0},
                                   QvLabelTTF::HAlign::Center, QvLabelTTF::VAlign::Center);
    if (!m_caption) {
        // The init methods still return true after this, so the caller gets a button with its
        // picture and key.
        ENGINE_LOG_WARN("Button %s: no caption could be made, so it is drawn without a caption",
                        engine::quotedForLog(key).c_str());
        return;
    }
    m_caption->setPosition(size.width / 2, size.height / 2);
    // Registered under the key passed in here; a later setKey changes only `m_key`, not this
    // registration.
    LocalizationManager::addTranslateable(key, m_caption.get());
    addChild(m_caption.get());
}

void Button::setTextPosition(const engine::Vec2& offset) {
    if (!m_caption) return;
    // Offsets add up: two calls with (0, 5) move the caption by (0, 10).
    m_caption->setPosition(m_caption->getPosition() + offset);
}

void Button::setTextScale(float scale) {
    if (!m_caption) return;
    m_caption->setScale(scale);
}

void Button::setTextColor(const engine::Color3B& color) {
    if (!m_caption) return;
    m_caption->setColor(color);
}

void Button::setTextContent(const std::string& text) {
    if (!m_caption) return;
    m_caption->setString(text);
}

void Button::setTextSize(float size) {
    if (!m_caption) return;
    m_caption->setFontSize(size);
}

void Button::setTextContentSize(const engine::Size& size) {
    if (!m_caption) return;
    m_caption->setContentSize(size);
}

void Button::updateText() {
    const std::string text = LocalizationManager::getStringForKey(m_key);
    // An empty translation keeps the text now showing, where addCaption would fall back to the
    // key.
    if (m_caption && !text.empty()) m_caption->setString(text);
}
