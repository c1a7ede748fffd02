/*
 * Exercises the paging menu grid on its own: where items land, how a drag is told from a press,
 * and how page changes are clamped and animated. The fixture puts a vertical grid in the scene,
 * item callbacks append their index to a shared list, and settle lets a slide finish. Pages count
 * from 1 when passed to gotoPage but from 0 when read from getCurrentPage. Turning a page moves
 * the whole grid, while the items keep their places inside it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Menus/SlidingMenuGrid/SlidingMenuGrid.h"
#include "helpers/SceneFixture.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

// 21 items of 50 x 50 at 4 x 2 a page, pages downward, as the more-games screen has them.
class SlidingMenuGridTest : public SceneFixture {
protected:
    // Measured from the top left of the 1024 x 768 screen with y downward, so item 0 lands at
    // (220, 768 - 230 = 538).
    static constexpr Vec2 kOrigin{220, 230};
    static constexpr Vec2 kSpacing{200, 200};

    SlidingMenuGridTest() {
        std::vector<engine::MenuItem*> raw;
        for (int k = 0; k < 21; ++k) {
            auto item =
                engine::MenuItem::create([this, k](engine::MenuItem*) { activated.push_back(k); });
            item->setContentSize({50, 50});
            item->setTag(k);
            items.push_back(item);
            raw.push_back(item.get());
        }
        grid = SlidingMenuGrid::menuWithArray(raw, 4, 2, kOrigin, kSpacing, true);
        scene->addChild(grid.get());
        grid->gotoPage(1, false);
    }

    // Where item k is on screen while its page shows.
    Vec2 onScreen(int k) const {
        // Item 8 lies at y = 538 - 768 = -230 in the grid; with the second page showing, the grid
        // stands at y = 768, which brings the item to 538.
        return items[static_cast<size_t>(k)]->getPosition() + grid->getPosition();
    }
    void settle() { director()->step(0.5f); }

    RefPtr<SlidingMenuGrid> grid;
    // These references keep the items alive when the horizontal test takes them out of one grid to
    // build another.
    std::vector<RefPtr<engine::MenuItem>> items;
    std::vector<int> activated;
};

}  // namespace

TEST_F(SlidingMenuGridTest, LaysPagesOfEightDownward) {
    EXPECT_EQ(grid->getPageCount(), 3);
    struct Case {
        int item;
        Vec2 at;
    };
    // Item k is in column k % 4 and row k % 8 / 4 of page k / 8: item 20 is in column 0, row 1 of
    // page 2, so y = 768 - 430 - 1536 = -1198.
    const Case cases[] = {
        {0, {220, 768 - 230}},         {3, {820, 768 - 230}},         {4, {220, 768 - 430}},
        {7, {820, 768 - 430}},         {8, {220, 768 - 230 - 768}},   {15, {820, 768 - 430 - 768}},
        {16, {220, 768 - 230 - 1536}}, {20, {220, 768 - 430 - 1536}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(items[static_cast<size_t>(c.item)]->getPosition(), c.at) << c.item;
    int perPage[3] = {};
    // The distance below the top of the screen gives the page: item 20 is 1966 down, and 1966 /
    // 768 truncates to 2.
    for (const auto& item : items) ++perPage[static_cast<int>((768 - item->getPositionY()) / 768)];
    EXPECT_EQ(perPage[0], 8);
    EXPECT_EQ(perPage[1], 8);
    EXPECT_EQ(perPage[2], 5);
}

TEST_F(SlidingMenuGridTest, ShortSwipesPressLongOnesTurnThePage) {
    struct Case {
        const char* name;
        int startPage;  // from 1
        bool onItem;    // else between the first two items
        float dy;       // upward is toward the next page
        int endPage;    // from 0
        bool activates;
    };
    // A drag must exceed 10 points to turn the page, so 10 and 11 test both sides of the limit.
    const Case cases[] = {
        {"10 points on an item is a press", 1, true, 10, 0, true},
        {"10 points between items does nothing", 1, false, 10, 0, false},
        {"11 points turns", 1, false, 11, 1, false},
        {"down on the first page stays", 1, false, -40, 0, false},
        {"up on the last page stays", 3, false, 40, 2, false},
        {"down from the last page", 3, false, -40, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->gotoPage(c.startPage, false);
        activated.clear();
        // Items are 50 high: from 20 under the middle, 10 points up stay on the item.
        const int first = (c.startPage - 1) * 8;
        // Items are 200 apart and 50 wide, so 100 to the right of one is the empty middle of the
        // gap.
        const Vec2 start = onScreen(first) + Vec2{c.onItem ? 0.f : 100.f, -20};
        down(start);
        move(start + Vec2{0, c.dy});
        up(start + Vec2{0, c.dy});
        settle();
        EXPECT_EQ(grid->getCurrentPage(), c.endPage);
        EXPECT_EQ(grid->getPosition(), Vec2(0, 768.f * static_cast<float>(c.endPage)));
        EXPECT_EQ(activated, c.activates ? std::vector<int>{first} : std::vector<int>{});
        EXPECT_FALSE(items[static_cast<size_t>(first)]->isSelected());
    }
}

TEST_F(SlidingMenuGridTest, SlidingOffAnItemLetsItGo) {
    const Vec2 on = onScreen(1) + Vec2{-20, -20};
    down(on);
    EXPECT_TRUE(items[1]->isSelected());
    // This puts the touch 25 below the centre, on the item's very edge, which still counts as on
    // it; the next move goes 110 left of centre and off it.
    move(on + Vec2{0, -5});
    EXPECT_TRUE(items[1]->isSelected());
    move(on + Vec2{-90, -5});
    EXPECT_FALSE(items[1]->isSelected());
    up(on + Vec2{-90, -5});
    EXPECT_TRUE(activated.empty());
    // A plain tap works again afterwards.
    tap(on);
    EXPECT_EQ(activated, std::vector<int>{1});
}

TEST_F(SlidingMenuGridTest, GotoPageClampsAndSlides) {
    struct Case {
        int asked;
        bool animated;
        int page;
    };
    for (const Case& c :
         {Case{0, false, 0}, Case{-3, false, 0}, Case{5, true, 2}, Case{2, true, 1}}) {
        SCOPED_TRACE(c.asked);
        grid->gotoPage(c.asked, c.animated);
        // The page number changes at once, even when the slide has yet to run; only the position
        // lags.
        EXPECT_EQ(grid->getCurrentPage(), c.page);
        if (c.animated) {
            director()->step(0.1f);
            EXPECT_NE(grid->getPosition(), grid->GetPositionOfCurrentPage());
            settle();
        }
        EXPECT_EQ(grid->getPosition(), Vec2(0, 768.f * static_cast<float>(c.page)));
    }
}

TEST_F(SlidingMenuGridTest, HorizontalPagesRunRightAndLeftSwipesTurn) {
    std::vector<engine::MenuItem*> raw;
    for (auto& item : items) {
        item->removeFromParent();
        raw.push_back(item.get());
    }
    grid->removeFromParent();
    // Leaving out the last argument makes the pages run to the right, so item 8 starts the second
    // page at x = 220 + 1024.
    grid = SlidingMenuGrid::menuWithArray(raw, 4, 2, kOrigin, kSpacing);
    scene->addChild(grid.get());
    grid->gotoPage(1, false);
    EXPECT_EQ(items[8]->getPosition(), Vec2(220 + 1024, 768 - 230));
    const Vec2 between = onScreen(0) + Vec2{100, 0};
    down(between);
    move(between + Vec2{-60, 0});
    up(between + Vec2{-60, 0});
    settle();
    EXPECT_EQ(grid->getCurrentPage(), 1);
    EXPECT_EQ(grid->getPosition(), Vec2(-1024, 0));
}

TEST_F(SlidingMenuGridTest, PageLabelsSitUnderTheirPage) {
    auto label = engine::Node::create();
    label->setContentSize({100, 20});
    grid->setPageLabel(9, label.get());  // clamped to the last page
    // The label's left edge lines up with the first item's centre, and its top is two row spacings
    // below it: half its width and height give the 50 and 10, and the last page adds 2 * 768.
    EXPECT_EQ(label->getPosition(), Vec2(220 + 50, 768 - 230 - 400 - 10 - 2 * 768));
}
