#include <gtest/gtest.h>

#include "App/GameTypes.h"
#include "Classes/Menus/MenuScreenFixture.h"
#include "Menus/Tutorial/TutorialScene.h"

namespace {
class TutorialSceneTest : public MenuScreenFixture {};
}  // namespace

TEST_F(TutorialSceneTest, PagesTakeTurnsEveryFiveSecondsFromTheFirst) {
    push(TutorialScene::scene());
    auto* tutorial = running<TutorialScene>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->isBuilt());
    struct Step {
        float seconds;
        int page;
    };
    for (const Step& s :
         {Step{0, 1}, Step{4.9f, 1}, Step{0.2f, 2}, Step{4.9f, 2}, Step{0.2f, 1}, Step{5, 2}}) {
        director()->step(s.seconds);
        EXPECT_EQ(tutorial->getPageShown(), s.page);
        EXPECT_EQ(tutorial->getPageText(1)->isVisible(), s.page == 1);
        EXPECT_EQ(tutorial->getPageText(2)->isVisible(), s.page == 2);
    }
}

TEST_F(TutorialSceneTest, TheSampleExchangeNeverTakesTheFirstThrowerLine) {
    const std::string first = ScriptManager::playerScripts().front().playerScript;
    for (int i = 0; i < 30; ++i) {
        auto tutorial = TutorialScene::create();
        EXPECT_FALSE(tutorial->getPlayerLine().empty());
        EXPECT_NE(tutorial->getPlayerLine(), first);
        EXPECT_FALSE(tutorial->getExLine().empty());
    }
}

TEST_F(TutorialSceneTest, BubblesComeFromTheInstalledFactoryWithTheirTails) {
    std::vector<std::pair<std::string, bool>> made;
    TutorialScene::setBubbleFactory([&](const std::string& text, bool tailOnLeft) {
        made.emplace_back(text, tailOnLeft);
        return engine::Node::create();
    });
    auto tutorial = TutorialScene::create();
    TutorialScene::setBubbleFactory({});
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], std::make_pair(tutorial->getPlayerLine(), true));
    EXPECT_EQ(made[1], std::make_pair(tutorial->getExLine(), false));
}
