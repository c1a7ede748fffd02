#include <gtest/gtest.h>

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

}  // namespace
