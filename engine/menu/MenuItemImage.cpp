/*
 * Builds the sprite nodes for a menu item's normal, selected and disabled states and hands them to
 * MenuItemSprite, which holds them. At construction the pictures come from files; later a state
 * can be given a sprite sheet frame instead. A state with nothing to show gets null.
 */
#include "engine/menu/MenuItemImage.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// The picture of a file, or null when there is no name or no picture (the cache logged why).
RefPtr<Node> imageOfFile(const std::string& file) {
    if (file.empty()) return nullptr;
    RefPtr<Sprite> sprite = Sprite::create(file);
    // The sprite exists even when its texture did not load, and passing it on would count as an
    // image and show nothing.
    if (!sprite->getTexture()) return nullptr;
    return sprite;
}

RefPtr<Node> imageOfFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return Sprite::createWithSpriteFrame(frame);
}

}  // namespace

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFile,
                                            const std::string& selectedFile, Callback callback) {
    return create(normalFile, selectedFile, "", std::move(callback));
}

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFile,
                                            const std::string& selectedFile,
                                            const std::string& disabledFile, Callback callback) {
    return makeRef<MenuItemImage>(normalFile, selectedFile, disabledFile, std::move(callback));
}

// Each temporary RefPtr lives until the base constructor call is over, so the raw pointers stay
// valid while MenuItemSprite takes its own references.
MenuItemImage::MenuItemImage(const std::string& normalFile, const std::string& selectedFile,
                             const std::string& disabledFile, Callback callback)
    : MenuItemSprite(imageOfFile(normalFile).get(), imageOfFile(selectedFile).get(),
                     imageOfFile(disabledFile).get(), std::move(callback)) {}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    setNormalImage(imageOfFrame(frame).get());
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(imageOfFrame(frame).get());
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(imageOfFrame(frame).get());
}

}  // namespace engine
