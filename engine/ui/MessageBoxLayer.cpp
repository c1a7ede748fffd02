#include "engine/ui/MessageBoxLayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/FontCache.h"

namespace engine {

namespace {

constexpr Color4B kDimColor{0, 0, 0, 160};
constexpr Color4B kPanelColor{250, 247, 240, 255};
constexpr Color3B kInkColor{30, 30, 30};
constexpr Color4B kButtonColor{52, 120, 200, 255};
constexpr Color4B kButtonPressedColor{30, 80, 150, 255};
constexpr Color3B kButtonInkColor{255, 255, 255};

constexpr float kPanelMaxWidth = 560;
constexpr float kPanelWidthShare = 0.8f;  // of the screen, on small screens
constexpr float kScreenMargin = 16;       // kept free around the panel
constexpr float kMargin = 24;             // inside the panel
constexpr float kTitleGap = 12;
constexpr float kButtonGap = 24;
constexpr float kButtonWidth = 160;
constexpr float kButtonHeight = 56;
constexpr float kTitleFontSize = 26;
constexpr float kTextFontSize = 20;
constexpr float kButtonFontSize = 24;

RefPtr<LabelTTF> makeLabel(const std::string& text, float fontSize, float width) {
    auto label = LabelTTF::create(text, FontCache::kDefaultFont, fontSize, {width, 0},
                                  TextHAlignment::Center);
    label->setColor(kInkColor);
    label->setAnchorPoint({0.5f, 1});
    return label;
}

}  // namespace

RefPtr<MessageBoxLayer> MessageBoxLayer::create(const std::string& title, const std::string& text,
                                                std::function<void()> onOk) {
    return makeRef<MessageBoxLayer>(title, text, std::move(onOk));
}

MessageBoxLayer::MessageBoxLayer(const std::string& title, const std::string& text,
                                 std::function<void()> onOk)
    : m_title(title), m_text(text), m_onOk(std::move(onOk)) {
    setTouchMode(true, kMessageBoxTouchPriority + 1, true);
    setTouchEnabled(true);
    build();
}

void MessageBoxLayer::build() {
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    addChild(LayerColor::create(kDimColor, win.width, win.height).get());

    const float width = std::min(kPanelMaxWidth, win.width * kPanelWidthShare);
    const float inner = width - 2 * kMargin;
    if (!m_title.empty()) m_titleLabel = makeLabel(m_title, kTitleFontSize, inner);
    if (!m_text.empty()) m_textLabel = makeLabel(m_text, kTextFontSize, inner);
    const float titleHeight = m_titleLabel ? m_titleLabel->getContentSize().height + kTitleGap : 0;
    const float frame = 2 * kMargin + titleHeight + kButtonGap + kButtonHeight;
    float textHeight = 0;
    if (m_textLabel) {
        // A text too long for the screen is cut at the bottom of its box, so OK stays on it.
        const float room = std::max(0.0f, win.height - 2 * kScreenMargin - frame);
        if (m_textLabel->getContentSize().height > room) m_textLabel->setDimensions({inner, room});
        textHeight = m_textLabel->getContentSize().height;
    }
    const float height = frame + textHeight;

    auto panel = LayerColor::create(kPanelColor, width, height);
    panel->setPosition(centre.x - width / 2, centre.y - height / 2);
    addChild(panel);
    const float top = centre.y + height / 2 - kMargin;
    if (m_titleLabel) {
        m_titleLabel->setPosition(centre.x, top);
        addChild(m_titleLabel);
    }
    if (m_textLabel) {
        m_textLabel->setPosition(centre.x, top - titleHeight);
        addChild(m_textLabel);
    }
    addOkButton(-height / 2 + kMargin + kButtonHeight / 2);
}

// The button goes in a menu of its own, which sits at the screen's centre: `y` is measured
// from there.
void MessageBoxLayer::addOkButton(float y) {
    auto normal = LayerColor::create(kButtonColor, kButtonWidth, kButtonHeight);
    auto pressed = LayerColor::create(kButtonPressedColor, kButtonWidth, kButtonHeight);
    auto button = MenuItemSprite::create(normal, pressed, [this](MenuItem*) {
        // Answering usually takes this box down and frees it: run a copy, with the box held.
        RefPtr<MessageBoxLayer> keepAlive(this);
        if (auto onOk = m_onOk) onOk();
    });
    auto label = LabelTTF::create("OK", FontCache::kDefaultFont, kButtonFontSize);
    label->setColor(kButtonInkColor);
    label->setPosition(kButtonWidth / 2, kButtonHeight / 2);
    button->addChild(label, 1);
    button->setPosition(0, y);
    m_okButton = button.get();

    auto menu = Menu::create({button.get()});
    menu->setTouchMode(true, kMessageBoxTouchPriority, true);
    addChild(menu);
}

bool MessageBoxLayer::touchBegan(Touch*) {
    return true;  // modal: nothing under the box hears a touch while it is up
}

void MessageBoxLayer::onExit() {
    Layer::onExit();
    // Copied: the call may drop this box's last owner elsewhere, and with it the function.
    RefPtr<MessageBoxLayer> keepAlive(this);
    if (auto onClosed = m_onClosed) onClosed();
}

}  // namespace engine
