/*
 * Tests the full-screen promotion: which ad comes next, how the player leaves it, what a tap opens
 * and what happens to the sound. The position in the rotation lives in the global g_adNumber,
 * which outlasts a screen, so the tests that depend on it set it before creating one. Time is
 * advanced by explicit director steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "App/ScreenRegistry.h"
#include "Classes/Menus/MenuScreenFixture.h"
#include "Menus/MoreGames/MoreGames.h"
#include "Menus/QvPrestitial/QvPrestitial.h"

namespace {
class QvPrestitialTest : public MenuScreenFixture {
protected:
    void SetUp() override {
        MenuScreenFixture::SetUp();
        // The rotation test ends on the more-games screen, which is reached through the registry,
        // so its creator is entered here.
        ScreenRegistry::set(Screen::kMoreGames, &MoreGames::scene);
    }
};
}  // namespace

TEST_F(QvPrestitialTest, TheRotationShowsThirteenAdsThenMoreGamesThenStartsAgain) {
    g_adNumber = 1;
    std::vector<int> shown;
    // Creating a screen is enough to advance the rotation; none of these is shown. The fourteenth
    // reports 0, the place of the more-games screen, and the fifteenth is back at 1.
    for (int i = 0; i < 15; ++i) shown.push_back(QvPrestitial::create()->getAdShown());
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 1};
    EXPECT_EQ(shown, expected);

    // Past the last ad the more-games screen takes the house ad's place.
    g_adNumber = 14;
    push(QvPrestitial::scene());
    director()->step(0.4f);
    EXPECT_NE(running<QvPrestitial>(), nullptr);
    director()->step(0.2f);
    // The step of no length gives a scene change requested in the step before a chance to take
    // effect. The switch falls between 0.4 and 0.6 s.
    director()->step(0);
    EXPECT_NE(running<MoreGames>(), nullptr);
    EXPECT_EQ(g_adNumber, 1);
}

TEST_F(QvPrestitialTest, TheBackButtonComesAfterTwoSecondsAndReturns) {
    g_adNumber = 3;
    push(QvPrestitial::scene());
    auto* ad = running<QvPrestitial>();
    ASSERT_NE(ad, nullptr);
    director()->step(1.9f);
    EXPECT_FALSE(ad->hasBackButton());
    // 1.9 + 0.2 = 2.1 s, just past the two seconds the button waits.
    director()->step(0.2f);
    EXPECT_TRUE(ad->hasBackButton());
    auto* menu = ad->getChildByTag(QvPrestitial::kBackButtonTag);
    auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildren().front().get());
    item->activate();
    director()->step(0);
    EXPECT_EQ(director()->getRunningScene(), scene.get());
}

TEST_F(QvPrestitialTest, TappingTheAdOpensItsStorePage) {
    g_adNumber = 2;
    auto ad = QvPrestitial::create();
    ad->getAdItem()->activate();
    // The fixture empties the request list beforehand, so the one entry comes from this tap.
    ASSERT_EQ(engine::WebLink::requests().size(), 1u);
    EXPECT_EQ(engine::WebLink::requests().back().url, "https://games.pelorin.example/snowball");
    EXPECT_TRUE(engine::MessageBox::shown().empty());
}

TEST_F(QvPrestitialTest, PromotionScreensAreSilentAndLeaveThePlayersSwitchesAsTheyWere) {
    struct Case {
        const char* screen;
        bool muteMusic, muteEffects;
    };
    const Case cases[] = {{"house ad", false, false},
                          {"house ad", true, false},
                          {"house ad", false, true},
                          {"more games", true, true},
                          {"more games", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << " music muted " << c.muteMusic
                                        << " effects muted " << c.muteEffects);
        GameData::bMuteBGM() = c.muteMusic;
        GameData::bMuteSFX() = c.muteEffects;
        // The switches were written directly into GameData, so the volumes are set to match by
        // hand, as a player who had used them would find them.
        audio()->setBackgroundMusicVolume(c.muteMusic ? 0 : 1);
        audio()->setEffectsVolume(c.muteEffects ? 0 : 1);
        g_adNumber = 1;
        push(std::string(c.screen) == "house ad" ? QvPrestitial::scene() : MoreGames::scene());
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), 0);
        EXPECT_EQ(audio()->getEffectsVolume(), 0);
        director()->popScene();
        director()->step(0);
        // A muted channel must come back at 0, not 1: restoring full volume regardless would undo
        // the player's choice.
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.muteMusic ? 0 : 1);
        EXPECT_EQ(audio()->getEffectsVolume(), c.muteEffects ? 0 : 1);
    }
}
