#include "engine/menu/MenuItem.h"

namespace engine {

RefPtr<MenuItem> MenuItem::create(Callback callback) {
    return makeRef<MenuItem>(std::move(callback));
}

MenuItem::MenuItem(Callback callback) : m_callback(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The callback may drop the last reference to this item or replace the callback itself.
    RefPtr<MenuItem> keepAlive(this);
    Callback callback = m_callback;
    callback(this);
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) {
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect{{0, 0}, m_contentSize}.containsPoint(local);
}

}  // namespace engine
