/*
 * Runs the more-games screen on the shipped data and checks its paging arrows and its store links.
 * The fixture pushes the scene and keeps a pointer to the running screen. The tests then activate
 * menu items directly and read back the grid's page, the recorded web requests and the recorded
 * message boxes.
 */
#include <gtest/gtest.h>

#include "Classes/Menus/MenuScreenFixture.h"
#include "Menus/MoreGames/MoreGames.h"

namespace {

class MoreGamesTest : public MenuScreenFixture {
protected:
    MoreGamesTest() {
        push(MoreGames::scene());
        screen = running<MoreGames>();
    }
    // Gives nullptr when no child carries the tag, and the paging test uses the result unchecked,
    // so pass a tag that exists.
    engine::MenuItem* arrow(int tag) const {
        for (const auto& child : screen->getArrows()->getChildren())
            if (child->getTag() == tag) return static_cast<engine::MenuItem*>(child.get());
        return nullptr;
    }
    MoreGames* screen = nullptr;
};

}  // namespace

TEST_F(MoreGamesTest, TwentyOneGamesInThreePagesTurnedByTheArrowsWithinTheirEnds) {
    ASSERT_NE(screen, nullptr);
    SlidingMenuGrid* grid = screen->getGrid();
    EXPECT_EQ(grid->getItemMenu()->getChildrenCount(), 21u);
    EXPECT_EQ(grid->getPageCount(), 3);
    EXPECT_TRUE(screen->getArrows()->isVisible());
    struct Step {
        int arrow;  // 1 down, 2 up
        int page;   // shown after, from 0
    };
    // Paging starts at 0, so the first up press stays there; the third down press is held at page
    // 2 and the last up press at 0.
    const Step steps[] = {{2, 0}, {1, 1}, {1, 2}, {1, 2}, {2, 1}, {2, 0}, {2, 0}};
    for (const Step& s : steps) {
        arrow(s.arrow)->activate();
        director()->step(0.5f);
        EXPECT_EQ(grid->getCurrentPage(), s.page);
        EXPECT_EQ(grid->getPosition(), grid->GetPositionOfCurrentPage());
    }
}

TEST_F(MoreGamesTest, AGameOpensItsStorePageAndAMissingLinkSaysSorry) {
    auto* first = static_cast<engine::MenuItem*>(
        screen->getGrid()->getItemMenu()->getChildren().front().get());
    first->activate();
    ASSERT_EQ(engine::WebLink::requests().size(), 1u);
    EXPECT_EQ(engine::WebLink::requests().back().url, "https://games.pelorin.example/bubblepop");

    // The retired product's row has no link at all.
    auto retired = engine::MenuItem::create();
    retired->setTag(16);
    screen->buttonCallback(retired.get());
    // The count is still 1 from the first game, so tag 16 added no request.
    EXPECT_EQ(engine::WebLink::requests().size(), 1u);
    ASSERT_EQ(engine::MessageBox::shown().size(), 1u);
    EXPECT_EQ(engine::MessageBox::shown()[0].title, "Sorry.");
    EXPECT_EQ(engine::MessageBox::shown()[0].text, "Failed loading page. Please try again later.");
}
