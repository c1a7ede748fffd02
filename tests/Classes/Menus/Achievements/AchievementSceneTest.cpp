/*
 * Drives the achievements screen through its rows, its scrolling and its tabs. Each test prepares
 * GameData if it needs to, opens the screen over the fixture's empty scene, sends touches or tab
 * clicks, and reads back the list's height, its limits and its fling speed. Scrolling is advanced
 * by stepping the director by hand, one sixtieth of a second at a time, so positions can be
 * checked frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Menus/MenuScreenFixture.h"
#include "Menus/Achievements/AchievementCell.h"
#include "Menus/Achievements/AchievementScene.h"
#include "engine/menu/MenuItemSprite.h"

namespace {

class AchievementSceneTest : public MenuScreenFixture {
protected:
    engine::RefPtr<AchievementScene> open() {
        push(AchievementScene::scene());
        // The returned reference keeps the scene object alive while the test reads it, and
        // assigning a second open() to the same variable lets the earlier one go.
        return engine::RefPtr<AchievementScene>(running<AchievementScene>());
    }
    static AchievementCell* row(AchievementScene& screen, size_t i) {
        // Both casts are unchecked: they rely on the list holding one MenuItemSprite per row with
        // an AchievementCell as its normal image. The index must be below the number of rows.
        auto* item = static_cast<engine::MenuItemSprite*>(screen.getList()->getChildren()[i].get());
        return static_cast<AchievementCell*>(item->getNormalImage());
    }
    // The tab items live as long as the test, as the scene's own do.
    engine::MenuItem* tab(int tag) {
        auto item = engine::MenuItem::create();
        item->setTag(tag);
        tabs.push_back(item);
        return item.get();
    }
    std::vector<engine::RefPtr<engine::MenuItem>> tabs;
};

}  // namespace

TEST_F(AchievementSceneTest, RowsShowTruncatedProgressAndAStarOnlyWhenTheCountReachesTheAmount) {
    // ach00_hit1 asks for 10, ach01_hit2 for 100.
    GameData::achievements()[0] = 10;
    GameData::achievementsPercentage()[0] = 100;
    GameData::achievements()[1] = 99;
    // 99.9 must read as 99%, because rounding would show 100% on a row whose count, 99 of 100, has
    // not earned the star.
    GameData::achievementsPercentage()[1] = 99.9f;
    auto screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getList()->getChildrenCount(),
              AchievementManager::getAchievementList().size());
    struct Case {
        size_t row;
        const char* percent;
        bool star;
    };
    for (const Case& c : {Case{0, "100%", true}, Case{1, "99%", false}, Case{2, "0%", false}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(row(*screen, c.row)->getPercent()->getString(), c.percent);
        EXPECT_EQ(row(*screen, c.row)->getStar() != nullptr, c.star);
    }
}

TEST_F(AchievementSceneTest, AFlingSlowsByATenthAFrameAndSnapsBackPastTheEnd) {
    auto screen = open();
    engine::Menu* list = screen->getList();
    const float top = screen->getTopLimit();
    const float y0 = list->getPositionY();
    EXPECT_EQ(y0, top);
    // A finger in the middle of the panel pushing the list up by 40 in its last move.
    const engine::Vec2 at{512, 300};
    down(at);
    move(at + engine::Vec2{0, 20});
    move(at + engine::Vec2{0, 60});
    // The lift itself does not move the list, which stays at the 60 of the last move. Its distance
    // from that move becomes the speed: 100 - 60 = 40. The next frame adds 40 and cuts the speed
    // to 36, and the one after adds 36, giving 136.
    up(at + engine::Vec2{0, 100});
    EXPECT_FLOAT_EQ(list->getPositionY(), y0 + 60);
    EXPECT_FLOAT_EQ(screen->getFlingSpeed(), 40);
    director()->step(1 / 60.f);
    EXPECT_FLOAT_EQ(list->getPositionY(), y0 + 100);
    EXPECT_FLOAT_EQ(screen->getFlingSpeed(), 36);
    director()->step(1 / 60.f);
    EXPECT_FLOAT_EQ(list->getPositionY(), y0 + 136);

    // A fresh list pulled down past the top springs back in 0.2 s and stops.
    screen = open();
    list = screen->getList();
    const engine::Vec2 from{512, 350};
    down(from);
    move(from + engine::Vec2{0, -100});
    up(from + engine::Vec2{0, -100});
    EXPECT_FLOAT_EQ(list->getPositionY(), top - 100);
    director()->step(1 / 60.f);
    EXPECT_TRUE(screen->isSnapping());
    // Thirteen frames are about 0.217 s, just over the 0.2 s of the spring. Twelve would be 0.2 s
    // on paper and could fall short through rounding.
    for (int i = 0; i < 13; ++i) director()->step(1 / 60.f);
    EXPECT_FLOAT_EQ(list->getPositionY(), top);
    EXPECT_FALSE(screen->isSnapping());
    EXPECT_EQ(screen->getFlingSpeed(), 0);
}

// On the tablet the list takes touches between y 44 and 475: a finger that comes in from
// outside moves the list only by how far it goes once inside.
TEST_F(AchievementSceneTest, TheListFollowsTheFingerFromWhereItComesIn) {
    struct Case {
        const char* name;
        std::vector<float> path;  // the finger's heights: down, moves, up
        float moved;
        float fling;
    };
    // First row: 460 is the entry point, so only 460 to 440 counts, -20, and lifting at 430 leaves
    // a fling of -10. Second row: +20 before leaving, nothing for the way out to 600 and back to
    // 350, then -10, so 10 in all; the lift at 340 adds no speed.
    const Case cases[] = {
        {"starts above the list and comes into it", {700, 460, 440, 430}, -20, -10},
        {"leaves the list and comes back", {300, 320, 600, 350, 340, 340}, 10, 0},
        {"never comes in", {700, 650, 600}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open();
        const float y0 = screen->getList()->getPositionY();
        down({512, c.path.front()});
        // The first and last heights belong to down and up, so the loop sends just the ones
        // between them.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) move({512, c.path[i]});
        up({512, c.path.back()});
        EXPECT_FLOAT_EQ(screen->getList()->getPositionY(), y0 + c.moved);
        EXPECT_FLOAT_EQ(screen->getFlingSpeed(), c.fling);
    }
}

TEST_F(AchievementSceneTest, SwitchingTabsRebuildsTheListAndKeepsItsPlace) {
    GameData::achievementsPercentage()[0] = 50;
    auto screen = open();
    // An arbitrary place away from the top. A rebuild that scrolled back to the start would lose
    // it, and the second tab's lower bottom limit must not pull the list away either.
    screen->getList()->setPositionY(screen->getTopLimit() + 500);
    const float y = screen->getList()->getPositionY();
    const float achievementsBottom = screen->getBottomLimit();
    screen->clickTab(tab(1));
    EXPECT_EQ(screen->getList()->getChildrenCount(), 18u);
    EXPECT_EQ(screen->getList()->getPositionY(), y);
    EXPECT_LT(screen->getBottomLimit(), achievementsBottom);
    EXPECT_EQ(screen->getCaption(1)->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(screen->getCaption(0)->getColor(), engine::Color3B(41, 41, 41));
    screen->clickTab(tab(0));
    EXPECT_EQ(screen->getList()->getPositionY(), y);
    EXPECT_EQ(screen->getBottomLimit(), achievementsBottom);
    EXPECT_EQ(row(*screen, 0)->getPercent()->getString(), "50%");
}
