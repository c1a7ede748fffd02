/*
 * Puts a menu with two items into a scene, presses it with simulated fingers and checks which item
 * is selected, which callbacks ran and which touches went past the menu. Each callback appends its
 * item's name to one string, so a second or stray activation shows. The bystander is a standard
 * delegate and so hears the touches the menu leaves alone. The tests after the MenuTest ones need
 * no touches: they lay out items or switch images and read positions, sizes and visibility
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "support/LogCapture.h"
#include "helpers/SceneFixture.h"

using namespace engine;

namespace {

// Hears whatever the menu lets through.
struct Bystander : StandardTouchDelegate {
    std::vector<int> began;
    void touchesBegan(const std::vector<Touch*>& touches) override {
        for (Touch* t : touches) began.push_back(t->id);
    }
};

// Two 100x40 items stacked 10 points apart in a menu at the centre of a 1024x768 screen:
// "a" spans y 389..429, "b" spans y 339..379, both x 462..562.
class MenuTest : public SceneFixture {
protected:
    MenuTest() {
        a = makeItem("a");
        b = makeItem("b");
        menu = Menu::create({a.get(), b.get()});
        menu->alignItemsVertically(10);
        scene->addChild(menu);
        touches()->addStandardDelegate(&bystander, 0);
    }
    // The bystander is a member and goes away with the fixture, so it has to leave the dispatcher
    // first.
    ~MenuTest() override { touches()->removeDelegate(&bystander); }

    RefPtr<MenuItem> makeItem(const std::string& name) {
        // The name is captured by value because the callback outlives this call's argument.
        auto item = MenuItem::create([this, name](MenuItem*) { activated += name; });
        item->setContentSize({100, 40});
        return item;
    }
    // The selected item's name, or "-".
    std::string selection() const {
        // Compares the menu's view with the items' own flags. A name comes back only when both
        // agree; "?" means the menu points at an item that does not show as selected, and a flag
        // set without the menu's backing fails the test.
        MenuItem* s = menu->getSelectedItem();
        if (s == a.get() && a->isSelected()) return "a";
        if (s == b.get() && b->isSelected()) return "b";
        EXPECT_FALSE(a->isSelected() || b->isSelected()) << "an item thinks it is selected";
        return s ? "?" : "-";
    }

    // kGap lies between the top of "b" at 379 and the bottom of "a" at 389; kOff is far from both.
    static constexpr Vec2 kOnA{512, 409}, kOnB{512, 359}, kGap{512, 384}, kOff{100, 100};
    RefPtr<Menu> menu;
    RefPtr<MenuItem> a, b;
    std::string activated;
    Bystander bystander;
};

enum class Phase { Down, Move, Up };
struct Step {
    Phase phase;
    Vec2 at;
};

TEST_F(MenuTest, SelectionFollowsTheFingerAndReleaseOverAnItemActivatesItOnce) {
    struct Case {
        const char* name;
        bool aEnabled;
        std::vector<Step> steps;
        std::string selections;  // after each step
        std::string activated;
    };
    // In "a-b-", "a" is pressed, nothing is selected in the gap, then "b" is, and the release
    // clears it. The release position counts by itself: lifting in the gap with no move before it
    // must not activate "a". A press that starts outside never becomes the menu's, even when it
    // slides onto an item.
    const Case cases[] = {
        {"tap", true, {{Phase::Down, kOnA}, {Phase::Up, kOnA}}, "a-", "a"},
        {"press and release elsewhere on the item",
         true,
         {{Phase::Down, kOnA}, {Phase::Move, {470, 420}}, {Phase::Up, {470, 420}}},
         "aa-",
         "a"},
        {"slide off and release outside",
         true,
         {{Phase::Down, kOnA}, {Phase::Move, kOff}, {Phase::Up, kOff}},
         "a--",
         ""},
        {"slide off and back",
         true,
         {{Phase::Down, kOnA}, {Phase::Move, kGap}, {Phase::Move, kOnA}, {Phase::Up, kOnA}},
         "a-a-",
         "a"},
        {"slide to the other item",
         true,
         {{Phase::Down, kOnA}, {Phase::Move, kGap}, {Phase::Move, kOnB}, {Phase::Up, kOnB}},
         "a-b-",
         "b"},
        {"lift off just after leaving", true, {{Phase::Down, kOnA}, {Phase::Up, kGap}}, "a-", ""},
        {"press outside, slide onto an item",
         true,
         {{Phase::Down, kOff}, {Phase::Move, kOnA}, {Phase::Up, kOnA}},
         "---",
         ""},
        {"disabled item", false, {{Phase::Down, kOnA}, {Phase::Up, kOnA}}, "--", ""},
        {"slide over a disabled item",
         false,
         {{Phase::Down, kOnB}, {Phase::Move, kOnA}, {Phase::Up, kOnA}},
         "b--",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activated.clear();
        // The menu is shared by all the cases, so each one sets the state it needs, whatever the
        // case before it left.
        a->setEnabled(c.aEnabled);
        std::string selections;
        for (const Step& s : c.steps) {
            if (s.phase == Phase::Down) down(s.at);
            if (s.phase == Phase::Move) move(s.at);
            if (s.phase == Phase::Up) up(s.at);
            selections += selection();
        }
        EXPECT_EQ(selections, c.selections);
        EXPECT_EQ(activated, c.activated);
    }
}

TEST_F(MenuTest, SwallowsOnlyTouchesThatStartOnAnItem) {
    // Touch 1 starts on an enabled item and is swallowed. The gap, the empty screen and a disabled
    // item each let their touch through.
    tap(kOnA, 1);
    tap(kGap, 2);
    tap(kOff, 3);
    a->setEnabled(false);
    tap(kOnA, 4);
    EXPECT_EQ(bystander.began, (std::vector<int>{2, 3, 4}));
}

TEST_F(MenuTest, FollowsTheFirstFingerOnly) {
    down(kOnA, 1);
    down(kOnB, 2);  // not the menu's: it passes on
    EXPECT_EQ(selection(), "a");
    // Lifted over "b", but by a finger the menu does not follow, so nothing is activated.
    up(kOnB, 2);
    EXPECT_EQ(activated, "");
    move(kOnB, 1);
    up(kOnB, 1);
    EXPECT_EQ(activated, "b");
    EXPECT_EQ(bystander.began, (std::vector<int>{2}));
}

TEST_F(MenuTest, CancelledTouchActivatesNothing) {
    down(kOnA);
    // Sent for touch 0, which relies on down() using that id when none is given.
    touches()->touchesCancelled({{0, kOnA}});
    EXPECT_EQ(selection(), "-");
    EXPECT_EQ(activated, "");
}

TEST_F(MenuTest, DisabledMenuTakesNoTouchesAndDropsItsSelection) {
    down(kOnA);
    // Switched off with the finger still down: the selection goes at once and the later release
    // activates nothing.
    menu->setEnabled(false);
    EXPECT_EQ(selection(), "-");
    up(kOnA);
    tap(kOnB, 1);
    EXPECT_EQ(activated, "");
    // The first press is not in the list because the menu had already swallowed it while enabled.
    EXPECT_EQ(bystander.began, (std::vector<int>{1}));

    menu->setEnabled(true);
    tap(kOnB, 2);
    EXPECT_EQ(activated, "b");
}

TEST_F(MenuTest, HiddenOrRemovedMenuTakesNoTouches) {
    // Hides the parent and not the menu itself, so the menu has to take its ancestors' visibility
    // into account.
    scene->setVisible(false);
    tap(kOnA, 1);
    scene->setVisible(true);
    menu->removeFromParent();
    tap(kOnA, 2);
    EXPECT_EQ(activated, "");
    EXPECT_EQ(bystander.began, (std::vector<int>{1, 2}));
}

TEST_F(MenuTest, HitAreaFollowsTheMenuAndItemTransforms) {
    menu->setPosition(612, 384);  // everything 100 points to the right
    a->setScale(2);               // "a" spans x 512..712, y 369..449
    // With the menu moved, the unscaled "a" would span x 562..662, y 389..429, so this point hits
    // only because of the scale. In the same way, the later tap at y 320 is below the unturned
    // "b", which starts at y 339.
    tap({520, 445});
    a->setScale(1);
    b->setRotation(90);  // "b" stands upright: x 592..632, y 309..409
    tap({625, 320});
    tap(kOnA);  // now left of both
    EXPECT_EQ(activated, "ab");
}

TEST_F(MenuTest, ItemsAreFoundByTagAndCallbacksKnowTheirItem) {
    std::vector<int> tags;
    auto item = MenuItem::create([&](MenuItem* it) { tags.push_back(it->getTag()); });
    item->setContentSize({50, 50});
    item->setPosition(300, 0);
    menu->addChild(item, 0, 42);
    ASSERT_EQ(menu->getChildByTag(42), item.get());
    // Item positions are relative to the menu, which sits at the screen centre, hence 300 added to
    // 512.
    tap({512 + 300, 384});
    EXPECT_EQ(tags, (std::vector<int>{42}));
}

TEST_F(MenuTest, CallbackMayTakeTheMenuOffTheScreen) {
    // The menu's last owner lets go inside the callback; the rest of the release must not
    // touch freed memory.
    a->setCallback([this](MenuItem*) {
        menu->removeFromParent();
        menu = nullptr;
        a = nullptr;
        activated += "a";
    });
    tap(kOnA);
    EXPECT_EQ(activated, "a");
    // "b" is still alive through the fixture, but no longer has a menu on screen to bring it
    // touches.
    tap(kOnB, 1);
    EXPECT_EQ(activated, "a");
}

TEST_F(MenuTest, ItemRemovedWhilePressedIsNeverActivated) {
    down(kOnA);
    // The item must lose its selected state as well as miss the activation. The fixture's own
    // pointer keeps it alive, so the flag can still be read.
    menu->removeChild(a);
    up(kOnA);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(activated, "");
}

TEST_F(MenuTest, RefusesChildrenThatAreNotItems) {
    LogCapture log;
    menu->addChild(Node::create());
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_EQ(log.countContaining("only menu items"), 1u);
}

// Items of mixed sizes and scales: their centres, in menu space.
TEST(MenuAlignmentTest, StacksItemsByTheirScaledSizesAroundTheOrigin) {
    struct Case {
        bool vertical;
        float padding;
        std::vector<Vec2> expected;
    };
    // Sizes 100x40, 60x20 at scale 2 (so 120x40), 30x10.
    const Case cases[] = {
        {true, 10, {{0, 35}, {0, -15}, {0, -50}}},
        {true, 0, {{0, 25}, {0, -15}, {0, -40}}},
        {false, 10, {{-85, 0}, {35, 0}, {120, 0}}},
        {false, 0, {{-75, 0}, {35, 0}, {110, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical " : "horizontal ") << c.padding);
        auto menu = Menu::create();
        const Size sizes[] = {{100, 40}, {60, 20}, {30, 10}};
        for (const Size& s : sizes) {
            auto item = MenuItem::create();
            item->setContentSize(s);
            menu->addChild(item);
        }
        // The scale has to be set before the align call, which works out the positions.
        menu->getChildren()[1]->setScale(2);
        if (c.vertical)
            menu->alignItemsVerticallyWithPadding(c.padding);
        else
            menu->alignItemsHorizontallyWithPadding(c.padding);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(menu->getChildren()[i]->getPosition(), c.expected[i]) << "item " << i;
    }
}

TEST(MenuAlignmentTest, DefaultPaddingIsFivePoints) {
    auto menu = Menu::create();
    for (int i = 0; i < 2; ++i) {
        auto item = MenuItem::create();
        item->setContentSize({10, 10});
        menu->addChild(item);
    }
    menu->alignItemsVertically();
    // Two heights of 10 and a gap of 5 make 25, so the top edge is at 12.5 and the first centre at
    // 7.5.
    EXPECT_EQ(menu->getChildren()[0]->getPosition(), (Vec2{0, 7.5f}));
    EXPECT_EQ(menu->getChildren()[1]->getPosition(), (Vec2{0, -7.5f}));
}

TEST(MenuItemSpriteTest, ShowsTheImageOfItsState) {
    struct Case {
        bool withSelected, withDisabled, enabled, selected;
        int shown;  // 0 normal, 1 selected, 2 disabled
    };
    // Disabled wins over selected. When the image for a state was not given, the normal one shows,
    // as in the fifth case: selected, but without a selected image.
    const Case cases[] = {
        {true, true, true, false, 0},  {true, true, true, true, 1},  {true, true, false, false, 2},
        {true, true, false, true, 2},  {false, true, true, true, 0}, {true, false, false, false, 0},
        {true, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.withSelected << c.withDisabled << c.enabled << c.selected);
        RefPtr<Node> images[] = {Node::create(), Node::create(), Node::create()};
        // Only the normal image gets a size, so the 80x30 checked in every case shows that the
        // item is measured by it.
        images[0]->setContentSize({80, 30});
        auto item = MenuItemSprite::create(images[0], c.withSelected ? images[1].get() : nullptr,
                                           c.withDisabled ? images[2].get() : nullptr);
        item->setEnabled(c.enabled);
        if (c.selected) item->selected();
        for (int i = 0; i < 3; ++i) {
            // An image that was not handed to the item can still be visible as a node of its own,
            // so it counts only when the item is its parent.
            bool present = images[i]->getParent() == item.get();
            EXPECT_EQ(present && images[i]->isVisible(), i == c.shown) << "image " << i;
        }
        EXPECT_EQ(item->getContentSize(), (Size{80, 30}));
    }
}

TEST(MenuItemSpriteTest, ReplacedImageLeavesTheItem) {
    auto first = Node::create(), second = Node::create();
    second->setContentSize({20, 20});
    auto item = MenuItemSprite::create(first, nullptr);
    item->setNormalImage(second);
    EXPECT_EQ(first->getParent(), nullptr);
    // One child means the old image was taken out and not just hidden.
    EXPECT_EQ(item->getChildrenCount(), 1u);
    EXPECT_EQ(item->getContentSize(), (Size{20, 20}));
}

}  // namespace
