/*
 * Lays out menu items and turns a finger's path into selection and activation. The same hit test,
 * itemAt, serves a touch when it begins, moves and lifts, and selection changes pass through
 * select, which tells the old and the new item. Ending, cancelling and leaving the scene finish in
 * stopTracking.
 */
#include "engine/menu/Menu.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {

RefPtr<Menu> Menu::create() {
    return makeRef<Menu>();
}

RefPtr<Menu> Menu::create(const std::vector<MenuItem*>& items) {
    RefPtr<Menu> menu = create();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    // Fading or tinting a menu reaches its items.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTouchMode(true, kMenuTouchPriority, true);
    setTouchEnabled(true);
}

void Menu::addChild(Node* child, int zOrder, int tag) {
    if (child && !dynamic_cast<MenuItem*>(child)) {
        ENGINE_LOG_ERROR("Menu: only menu items can be added; child ignored");
        return;
    }
    Node::addChild(child, zOrder, tag);
}

void Menu::setEnabled(bool enabled) {
    m_enabled = enabled;
    // The finger stays tracked, but itemAt returns null while the menu is disabled, so its moves
    // and its lift find no item.
    if (!enabled) select(nullptr);
}

// --- layout ------------------------------------------------------------------------------------

void Menu::alignItemsVertically(float padding) {
    // Starts at -padding to cancel the extra gap added after the last item. Heights 40 and 20 with
    // padding 5 give 65, so the centres land at 12.5 and -22.5.
    float height = -padding;
    for (const auto& child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (const auto& child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (const auto& child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    // Widths 30 and 50 with padding 10 make a row of 90 that starts at -45, with centres at -30
    // and 20.
    float x = -width / 2;
    for (const auto& child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

// --- touches -----------------------------------------------------------------------------------

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while one is tracked, because there is room for only one id.
    if (m_tracking || !m_enabled || !isShownOnScreen()) return false;
    MenuItem* item = itemForTouch(*touch);
    if (!item) return false;
    m_tracking = true;
    m_trackedId = touch->id;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (isTracking(touch)) select(itemForTouch(*touch));
}

void Menu::touchEnded(Touch* touch) {
    if (!isTracking(touch)) return;
    // The item's callback may take this menu off the screen and drop its last reference.
    RefPtr<Menu> keepAlive(this);
    RefPtr<MenuItem> item = m_selectedItem;
    bool liftedOnItem = item && itemForTouch(*touch) == item.get();
    // Tracking ends before the callback, so the item is already unselected and the menu can take a
    // new finger when activate runs.
    stopTracking();
    if (liftedOnItem) item->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (isTracking(touch)) stopTracking();
}

void Menu::onExit() {
    // Left set, m_tracking would make touchBegan refuse new fingers once the menu is back on
    // screen.
    stopTracking();
    Layer::onExit();
}

void Menu::stopTracking() {
    m_tracking = false;
    select(nullptr);
}

void Menu::select(MenuItem* item) {
    if (item == m_selectedItem.get()) return;
    // The member is switched before either item is told, and the local reference keeps the old
    // item alive through unselected().
    RefPtr<MenuItem> previous = std::move(m_selectedItem);
    m_selectedItem = item;
    if (previous) previous->unselected();
    if (item) item->selected();
}

bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The topmost item under the finger: children draw in order, so search from the last one.
MenuItem* Menu::itemAt(const Vec2& worldPoint) {
    if (!m_enabled || !isShownOnScreen()) return nullptr;
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

}  // namespace engine
