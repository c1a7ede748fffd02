/*
 * Assembles the button from the inside out: the caption is a child of the item, and the item sits
 * in a menu of its own. A screen therefore adds only the menu to its layer, and can still adjust
 * the caption and the menu's position through the returned struct.
 */
#include "Menus/Widgets/BackButton.h"

#include "Data/LocalizationManager.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItemImage.h"

BackButton BackButton::create(engine::MenuItem::Callback callback) {
    BackButton back;
    back.item = engine::RefPtr<engine::MenuItem>(
        engine::MenuItemImage::create("btn_back_top.png", "btn_back_top_hot.png", "",
                                      std::move(callback))
            .get());
    back.caption =
        QvLabelTTF::create(LocalizationManager::getStringForKey("btn_back"), "fonth.ttf", 44);
    back.caption->setColor({0, 0, 0});
    back.caption->setPosition(85, 60);
    // Moves the caption from x 85 to 90.
    if (LocalizationManager::getLocalization() == "sp") {
        back.caption->setPosition(back.caption->getPosition() + engine::Vec2{5, 0});
        back.caption->setScale(0.78f);
    }
    back.item->addChild(back.caption.get());
    // The caption is a child of the item, so it is scaled along with the picture.
    back.item->setScale(engine::Director::getInstance()->getContentScaleFactor());
    back.menu = engine::Menu::create({back.item.get()});
    back.menu->setPosition(880, 703);
    return back;
}

// Replaces the 0.78 set by create and does not multiply with it; other languages are left alone.
void BackButton::shrinkSpanishForPhones(float scale) const {
    if (LocalizationManager::getLocalization() == "sp") caption->setScale(scale);
}
