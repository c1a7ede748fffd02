#include <gtest/gtest.h>

#include "Classes/Gameplay/Play/PlayScreenFixture.h"
#include "engine/menu/Menu.h"
#include "helpers/SceneFixture.h"
#include "host/PointerCursor.h"

namespace {

using Shape = host::PointerCursor::Shape;

// One 100x40 item in the middle of the 1024x768 screen (x 462..562, y 364..404).
class PointerCursorTest : public SceneFixture {
protected:
    PointerCursorTest() {
        item = engine::MenuItem::create();
        item->setContentSize({100, 40});
        scene->addChild(engine::Menu::create({item.get()}));
    }
    static constexpr engine::Vec2 kOnItem{512, 384}, kOffItem{100, 100};
    engine::RefPtr<engine::MenuItem> item;
    host::PointerCursor cursor;
};

TEST_F(PointerCursorTest, HandOnlyOverWhatCanBePressed) {
    EXPECT_EQ(cursor.shape(), Shape::Arrow);
    cursor.setMousePoint(kOnItem);
    EXPECT_EQ(cursor.shape(), Shape::Hand);
    cursor.setMousePoint(kOffItem);
    EXPECT_EQ(cursor.shape(), Shape::Arrow);
    cursor.setMousePoint(kOnItem);
    cursor.setMousePoint(std::nullopt);  // the mouse left the window or sits on a bar
    EXPECT_EQ(cursor.shape(), Shape::Arrow);
}

// The pointer stays still while the screen changes under it.
TEST_F(PointerCursorTest, RefreshFollowsItemsChangingUnderAStillPointer) {
    cursor.setMousePoint(kOnItem);
    item->setEnabled(false);
    cursor.refresh();
    EXPECT_EQ(cursor.shape(), Shape::Arrow);
    item->setEnabled(true);
    cursor.refresh();
    EXPECT_EQ(cursor.shape(), Shape::Hand);
    director()->reset();  // no running screen at all
    cursor.refresh();
    EXPECT_EQ(cursor.shape(), Shape::Arrow);
}

// Over the thrower, where a pull starts the aim, the pointer is an open hand, and only while
// the play screen would start aiming there.
class PlayPointerTest : public PlayScreenFixture {
protected:
    PlayPointerTest() { build(); }
    host::PointerCursor cursor;
};

TEST_F(PlayPointerTest, GrabHandOverTheThrowerWhileAimingCanStart) {
    const engine::Vec2 onThrower{200, 380}, offThrower{600, 380};
    cursor.setMousePoint(onThrower);
    EXPECT_EQ(cursor.shape(), Shape::Grab);
    cursor.setMousePoint(offThrower);
    EXPECT_EQ(cursor.shape(), Shape::Arrow);
    cursor.setMousePoint(onThrower);
    play->exView();  // the view swings away from the thrower
    cursor.refresh();
    EXPECT_EQ(cursor.shape(), Shape::Arrow);
}

}  // namespace
