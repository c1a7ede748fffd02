/*
 * Checks that enabledMenuItemAt gives the topmost item at a screen point that could be pressed, or
 * null. TwoMenus builds overlapping menus in the fixture's scene; the tests probe points that both
 * items, one item or neither covers. Disabling or hiding an item, or something that holds it, must
 * let the search fall through to what lies beneath.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemAtPoint.h"
#include "engine/scene/Layer.h"
#include "helpers/SceneFixture.h"

using namespace engine;

namespace {

// Two menus a layer deep, as screens build them: "low" with one item at the centre of the
// 1024x768 screen, and "high", added later so drawn over it, whose item covers the same spot
// and reaches 100 points further right. Items are 40 tall, "low" 100 wide, "high" 300.
struct TwoMenus {
    explicit TwoMenus(Scene& scene) {
        layer = Layer::create();
        scene.addChild(layer);
        lowItem = item({100, 40});
        low = Menu::create({lowItem.get()});
        layer->addChild(low);
        highItem = item({300, 40});
        high = Menu::create({highItem.get()});
        layer->addChild(high);
    }
    static RefPtr<MenuItem> item(Size size) {
        auto made = MenuItem::create();
        made->setContentSize(size);
        return made;
    }
    RefPtr<Layer> layer;
    RefPtr<Menu> low, high;
    RefPtr<MenuItem> lowItem, highItem;
};

// Centred on x 512, the low item spans 462 to 562 and the high one 362 to 662, so x 640 meets the
// high item alone.
constexpr Vec2 kCentre{512, 384}, kHighOnly{640, 384}, kNothing{100, 100};

class MenuItemAtPointTest : public SceneFixture {};

TEST_F(MenuItemAtPointTest, FindsTheTopmostItemThatWouldTakeATouch) {
    TwoMenus menus(*scene);
    EXPECT_EQ(enabledMenuItemAt(*scene, kCentre), menus.highItem.get());
    EXPECT_EQ(enabledMenuItemAt(*scene, kHighOnly), menus.highItem.get());
    EXPECT_EQ(enabledMenuItemAt(*scene, kNothing), nullptr);
}

TEST_F(MenuItemAtPointTest, WhatCannotBePressedIsPassedOver) {
    // The table names its results because the items, and so their addresses, do not exist until
    // each case builds its menus.
    enum class Found { None, Low, High };
    struct Case {
        const char* name;
        std::function<void(TwoMenus&)> change;
        Found atCentre;
        // Tells a fall-through to the low item from an empty spot: with high out of play, nothing
        // else covers this point.
        Found atHighOnly;
    };
    const Case cases[] = {
        {"disabled item", [](TwoMenus& m) { m.highItem->setEnabled(false); }, Found::Low,
         Found::None},
        {"hidden item", [](TwoMenus& m) { m.highItem->setVisible(false); }, Found::Low,
         Found::None},
        {"disabled menu", [](TwoMenus& m) { m.high->setEnabled(false); }, Found::Low, Found::None},
        {"hidden menu", [](TwoMenus& m) { m.high->setVisible(false); }, Found::Low, Found::None},
        {"hidden layer holding both", [](TwoMenus& m) { m.layer->setVisible(false); }, Found::None,
         Found::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene serves the whole loop and still holds the last case's layer, whose items would
        // otherwise be found too.
        scene->removeAllChildren();
        TwoMenus menus(*scene);
        c.change(menus);
        // Turns the named result into this case's own item, or null for None.
        auto expected = [&](Found f) -> MenuItem* {
            return f == Found::Low    ? menus.lowItem.get()
                   : f == Found::High ? menus.highItem.get()
                                      : nullptr;
        };
        EXPECT_EQ(enabledMenuItemAt(*scene, kCentre), expected(c.atCentre));
        EXPECT_EQ(enabledMenuItemAt(*scene, kHighOnly), expected(c.atHighOnly));
    }
}

}  // namespace
