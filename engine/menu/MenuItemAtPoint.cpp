/*
 * Searches the node tree depth first for the item under a point, passing over hidden subtrees and
 * letting a menu answer for its whole subtree.
 */
#include "engine/menu/MenuItemAtPoint.h"

#include "engine/menu/Menu.h"

namespace engine {

MenuItem* enabledMenuItemAt(Node& root, const Vec2& worldPoint) {
    if (!root.isVisible()) return nullptr;
    if (auto* menu = dynamic_cast<Menu*>(&root)) return menu->itemAt(worldPoint);
    const auto& children = root.getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (MenuItem* item = enabledMenuItemAt(**it, worldPoint)) return item;
    return nullptr;
}

}  // namespace engine
