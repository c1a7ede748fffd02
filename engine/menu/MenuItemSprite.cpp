/*
 * Keeps up to three image nodes as children and shows at most one of them. Image changes go
 * through replaceImage and state changes through the overrides; both end in
 * updateImagesVisibility, which chooses again from the current state.
 */
#include "engine/menu/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace engine {

RefPtr<MenuItemSprite> MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                              Callback callback) {
    return makeRef<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

RefPtr<MenuItemSprite> MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback)
    : MenuItem(std::move(callback)) {
    if (!normal) ENGINE_LOG_WARN("MenuItemSprite: no normal image; the item is empty");
    // Fading or tinting the item (or its menu) reaches the images.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    setContentSize(image ? image->getContentSize() : Size{});
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    // The node already in the slot has this item as its parent, so without this return the next
    // test would refuse it with a warning.
    if (image == slot.get()) return;
    if (image && image->getParent()) {
        ENGINE_LOG_WARN("MenuItemSprite: image already belongs to another node; ignored");
        return;
    }
    // The old child goes before the slot is overwritten, because the slot is what still names it.
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    // The base runs first so that the visibility pass sees the new state.
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normal.get();
    // Disabled outranks selected: an item that is both, with no disabled image, shows the normal
    // one.
    if (!m_enabled && m_disabled)
        shown = m_disabled.get();
    else if (m_enabled && m_selected && m_selectedImage)
        shown = m_selectedImage.get();
    // With no image to show, the pointer is null, matches none of the three and leaves them all
    // hidden.
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
        if (image) image->setVisible(image == shown);
}

}  // namespace engine
