#pragma once

#include "engine/menu/MenuItem.h"

namespace engine {

// A menu item drawn by up to three image nodes (any Node): the normal one, one shown while
// selected and one shown while disabled. A missing selected or disabled image leaves the
// normal one showing. The item is as big as the normal image.
class MenuItemSprite : public MenuItem {
public:
    [[nodiscard]] static RefPtr<MenuItemSprite> create(Node* normal, Node* selected,
                                                       Node* disabled = nullptr,
                                                       Callback callback = {});
    [[nodiscard]] static RefPtr<MenuItemSprite> create(Node* normal, Node* selected,
                                                       Callback callback);
    MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal.get(); }
    Node* getSelectedImage() const { return m_selectedImage.get(); }
    Node* getDisabledImage() const { return m_disabled.get(); }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void updateImagesVisibility();

    RefPtr<Node> m_normal;
    RefPtr<Node> m_selectedImage;
    RefPtr<Node> m_disabled;
};

}  // namespace engine
