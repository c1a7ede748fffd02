#include "engine/ui/MessageBoxLayer.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace engine {

namespace {

constexpr float kButtonWidth = 160;
constexpr float kButtonHeight = 56;
constexpr float kPanelMinHeight = 160;
constexpr float kMargin = 24;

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
    Size win = Director::getInstance()->getWinSize();
    float panelHeight = kPanelMinHeight;

    m_okButton = MenuItem::create([this](MenuItem*) {
        // Answering usually takes this box down and frees it: run a copy, with the box held.
        RefPtr<MessageBoxLayer> keepAlive(this);
        if (auto onOk = m_onOk) onOk();
    });
    m_okButton->setContentSize({kButtonWidth, kButtonHeight});
    auto menu = Menu::create({m_okButton.get()});
    menu->setTouchMode(true, kMessageBoxTouchPriority, true);
    // Menus sit at the screen's centre: the button goes to the bottom of the centred panel.
    m_okButton->setPosition(0, -panelHeight / 2 + kMargin + kButtonHeight / 2);
    (void)win;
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
