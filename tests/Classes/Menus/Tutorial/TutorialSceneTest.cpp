/*
 * Checks the tutorial's page clock, its choice of sample lines and its two thought bubbles. Tests
 * that need time to pass push the scene and step the director by hand, so no real waiting is
 * involved. Tests that look only at what construction decides create the tutorial directly and
 * never run it. The chosen lines are string keys, which the bubbles keep while their labels show
 * the translation.
 */
#include <gtest/gtest.h>

#include "App/GameTypes.h"
#include "Classes/Menus/MenuScreenFixture.h"
#include "Gameplay/Bubbles/ThoughtBubble.h"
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
    // Each step adds to the time already passed. The second 4.9 brings the total to 10.0 seconds,
    // yet page 2 must stay: only 4.9 seconds have passed since it was seen to turn at 5.1. The
    // next 0.2 turns it back to page 1, and a last step of exactly 5 is enough to turn it again.
    for (const Step& s :
         {Step{0, 1}, Step{4.9f, 1}, Step{0.2f, 2}, Step{4.9f, 2}, Step{0.2f, 1}, Step{5, 2}}) {
        director()->step(s.seconds);
        EXPECT_EQ(tutorial->getPageShown(), s.page);
        // Compared with the page number both ways, so a page left visible under the other one
        // fails too.
        EXPECT_EQ(tutorial->getPageText(1)->isVisible(), s.page == 1);
        EXPECT_EQ(tutorial->getPageText(2)->isVisible(), s.page == 2);
    }
}

TEST_F(TutorialSceneTest, TheSampleExchangeNeverTakesTheFirstThrowerLine) {
    const std::string first = ScriptManager::playerScripts().front().playerScript;
    // A single tutorial could miss the first line by luck. With ten lines picked evenly, a choice
    // that allowed the first would still get through thirty tries about 4 times in 100.
    for (int i = 0; i < 30; ++i) {
        auto tutorial = TutorialScene::create();
        EXPECT_FALSE(tutorial->getPlayerLine().empty());
        EXPECT_NE(tutorial->getPlayerLine(), first);
        EXPECT_FALSE(tutorial->getExLine().empty());
    }
}

TEST_F(TutorialSceneTest, BothLinesShowAtOnceInBubblesThatHandNothingOn) {
    push(TutorialScene::scene());
    auto* tutorial = running<TutorialScene>();
    ASSERT_NE(tutorial, nullptr);
    ThoughtBubble* thrower = tutorial->getPlayerBubble();
    ThoughtBubble* ex = tutorial->getExBubble();
    ASSERT_NE(thrower, nullptr);
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(thrower->getParent(), tutorial);
    EXPECT_EQ(ex->getParent(), tutorial);
    // The sign tells which side the tail is on, measured in the bubble's own space: left for the
    // thrower, right for the ex.
    EXPECT_LT(thrower->tail()->getPosition().x, 0);
    EXPECT_GT(ex->tail()->getPosition().x, 0);
    // Past the pop and past the time an answer would arrive: each still shows its own line.
    director()->step(0.5f);
    director()->step(3);
    for (ThoughtBubble* bubble : {thrower, ex}) {
        EXPECT_TRUE(bubble->isVisible());
        // An empty next key means the bubble has no following line to hand on to.
        EXPECT_TRUE(bubble->nextTextKey().empty());
        EXPECT_EQ(bubble->label()->getOpacity(), 255);
    }
    // The two getters return keys, so the bubble is compared with the key and its label with the
    // translated text.
    EXPECT_EQ(thrower->textKey(), tutorial->getPlayerLine());
    EXPECT_EQ(ex->textKey(), tutorial->getExLine());
    EXPECT_EQ(thrower->label()->getString(),
              LocalizationManager::getStringForKey(tutorial->getPlayerLine()));
    EXPECT_EQ(ex->label()->getString(),
              LocalizationManager::getStringForKey(tutorial->getExLine()));
}

TEST_F(TutorialSceneTest, BubblesStandWhereEachLayoutPutsThem) {
    struct Case {
        const char* name;
        float width, height;
        bool tablet, isLong;
        engine::Vec2 thrower, ex;
    };
    // The positions are fractions of the screen. On the tablet they are 0.35 and 0.75 of the width
    // at 0.7 of the height, so 0.35 * 1024 = 358.4. Both phones use 0.2 and 0.99 at 0.8, so 0.99 *
    // 568 = 562.32.
    const Case cases[] = {
        {"tablet", 1024, 768, true, false, {358.4f, 537.6f}, {768, 537.6f}},
        {"phone", 480, 320, false, false, {96, 256}, {475.2f, 256}},
        {"long phone", 568, 320, false, true, {113.6f, 256}, {562.32f, 256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Size and flags must be set before create, because the bubbles are read straight after
        // it, with no step in which they could move.
        director()->setDesignResolutionSize(c.width, c.height, engine::ResolutionPolicy::ExactFit);
        ISIPAD = c.tablet;
        ISLONG = c.isLong;
        auto tutorial = TutorialScene::create();
        EXPECT_NEAR(tutorial->getPlayerBubble()->getPosition().x, c.thrower.x, 0.01f);
        EXPECT_NEAR(tutorial->getPlayerBubble()->getPosition().y, c.thrower.y, 0.01f);
        EXPECT_NEAR(tutorial->getExBubble()->getPosition().x, c.ex.x, 0.01f);
        EXPECT_NEAR(tutorial->getExBubble()->getPosition().y, c.ex.y, 0.01f);
    }
}
