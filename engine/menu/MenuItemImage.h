#pragma once

#include <string>

#include "engine/menu/MenuItemSprite.h"

namespace engine {

class SpriteFrame;

// A sprite menu item whose images come from picture files (resource names). An empty name
// leaves that state without an image; so does a file that cannot be loaded (it logs), so the
// normal image keeps showing rather than the button vanishing while pressed.
class MenuItemImage : public MenuItemSprite {
public:
    [[nodiscard]] static RefPtr<MenuItemImage> create(const std::string& normalFile,
                                                      const std::string& selectedFile,
                                                      Callback callback);
    [[nodiscard]] static RefPtr<MenuItemImage> create(const std::string& normalFile,
                                                      const std::string& selectedFile,
                                                      const std::string& disabledFile = "",
                                                      Callback callback = {});
    MenuItemImage(const std::string& normalFile, const std::string& selectedFile,
                  const std::string& disabledFile, Callback callback);

    // Swap a state's picture for a frame of a sprite sheet (a sound on/off button, say); null
    // takes the state's image away.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

}  // namespace engine
