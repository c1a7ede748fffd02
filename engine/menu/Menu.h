#pragma once

#include <vector>

#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"

namespace engine {

// Menus take touches before ordinary layers.
inline constexpr int kMenuTouchPriority = -128;
inline constexpr float kMenuDefaultPadding = 5;

// A layer holding menu items. It follows one finger at a time: the item under the finger is
// selected and the selection follows the finger from item to item (or off all of them); lifting
// the finger over the selected item activates it. Touches that start on an item are swallowed.
// Placed at the centre of the screen, so items positioned at the origin sit in the middle.
class Menu : public Layer {
public:
    static RefPtr<Menu> create();
    static RefPtr<Menu> create(const std::vector<MenuItem*>& items);
    Menu();

    // Only menu items may be added; anything else is refused with a log line.
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    // A disabled menu ignores touches and drops its selection.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    MenuItem* getSelectedItem() const { return m_selectedItem.get(); }
    // The topmost item a touch at this world point would press: null when the menu is disabled
    // or not shown, or no enabled, visible item lies there.
    MenuItem* itemAt(const Vec2& worldPoint);

    // Stack the children top to bottom (or left to right) with `padding` points between them,
    // the whole column (or row) centred on the menu's origin.
    void alignItemsVertically(float padding = kMenuDefaultPadding);
    void alignItemsHorizontally(float padding = kMenuDefaultPadding);
    void alignItemsVerticallyWithPadding(float padding) { alignItemsVertically(padding); }
    void alignItemsHorizontallyWithPadding(float padding) { alignItemsHorizontally(padding); }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void onExit() override;

private:
    bool isTracking(const Touch* touch) const { return m_tracking && touch->id == m_trackedId; }
    bool isShownOnScreen() const;
    MenuItem* itemForTouch(const Touch& touch) { return itemAt(touch.location); }
    void select(MenuItem* item);
    void stopTracking();

    bool m_enabled = true;
    bool m_tracking = false;
    int m_trackedId = 0;
    // Held so an item removed while the finger is down can still be unselected safely.
    RefPtr<MenuItem> m_selectedItem;
};

}  // namespace engine
