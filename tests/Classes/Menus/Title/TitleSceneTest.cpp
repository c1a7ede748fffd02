/*
 * Drives the title scene the way a player would: the fixture shows it, the tests tap the centres
 * of its buttons, and the results are read from the director's scene stack and the recorded audio
 * and link requests. Buttons that lead to another screen get it from a factory in ScreenRegistry,
 * so a test chooses what a tap can open by registering a factory first. Scene changes are checked
 * after director()->step(0), while link requests and the language window's hold on the menu are
 * checked right after the tap.
 */
#include <gtest/gtest.h>

#include "App/AudioManager.h"
#include "App/GameTypes.h"
#include "App/ScreenRegistry.h"
#include "Menus/SelectEx/SelectExScene.h"
#include "Menus/Title/TitleScene.h"
#include "Menus/Widgets/Button.h"
#include "helpers/ScreenFixture.h"

namespace {

class TitleSceneTest : public ScreenFixture {
protected:
    // The title is looked up by tag inside the running scene, so show() must have made that scene
    // current by the time it returns. A child of another type gives null through the cast.
    TitleScene* showTitle() {
        show(TitleScene::scene().get());
        return dynamic_cast<TitleScene*>(
            director()->getRunningScene()->getChildByTag(TitleScene::kTag));
    }
    static float captionSize(TitleScene* title, int tag, bool pressed) {
        return title->getButton(tag, pressed)->getCaption()->getFontSize();
    }
    // The point is worked out from the menu's child at the time of the call, so taps follow
    // whatever layout is in use.
    engine::Vec2 buttonAt(TitleScene* title, int tag) {
        return centreOf(title->getMenu()->getChildByTag(tag));
    }
};

TEST_F(TitleSceneTest, CaptionSizesFollowTheLanguageAtOnce) {
    TitleScene* title = showTitle();
    ASSERT_NE(title, nullptr);
    struct Case {
        int language;
        float tutorial, achievements, privacy;
    };
    // The rows run in order on one title. The tutorial caption goes from 27 down to 18 and back up
    // to 27, which shows that a reduced size does not stick once the language changes again.
    const Case cases[] = {
        {kLanguageEnglish, 27, 17, 30},
        {kLanguageSpanish, 18, 27, 20},
        {kLanguageJapanese, 27, 17, 30},
        {kLanguageEnglish, 27, 17, 30},
    };
    for (const Case& c : cases) {
        // The language window dispatches this when the player picks a language.
        LocalizationManager::setLocalization(c.language);
        ObserverManager::processEvent(kEventLocalizationChanged, nullptr);
        // The normal and the pressed state each have their own caption, and both must be resized
        // or the text would change size under the finger.
        for (bool pressed : {false, true}) {
            EXPECT_EQ(captionSize(title, TitleScene::kButtonTutorial, pressed), c.tutorial)
                << c.language;
            EXPECT_EQ(captionSize(title, TitleScene::kButtonAchievements, pressed), c.achievements);
            EXPECT_EQ(captionSize(title, TitleScene::kButtonPrivacyPolicy, pressed), c.privacy);
            EXPECT_EQ(captionSize(title, TitleScene::kButtonPlay, pressed), 35);
        }
    }
}

TEST_F(TitleSceneTest, MusicStartsOnlyWhenNoneIsPlaying) {
    showTitle();
    // The count covers all requests recorded so far, so the same 1 after the second show means
    // that no new request was made.
    EXPECT_EQ(audioCount(engine::AudioRequestKind::Music, AudioManager::kTitleMusic), 1u);
    // Back from the pause menu's main menu, which has started the music already.
    show(TitleScene::scene().get());
    EXPECT_EQ(audioCount(engine::AudioRequestKind::Music, AudioManager::kTitleMusic), 1u);
}

TEST_F(TitleSceneTest, APushedScreenIsPushedOnceAndTheMenuComesBackWithTheTitle) {
    const std::pair<int, Screen> buttons[] = {
        {TitleScene::kButtonTutorial, Screen::kTutorial},
        {TitleScene::kButtonAchievements, Screen::kAchievements},
        {TitleScene::kButtonMoreGames, Screen::kMoreGames}};
    for (auto [tag, screen] : buttons) {
        int built = 0;
        ScreenRegistry::set(screen, [&built] {
            ++built;
            return engine::Scene::create();
        });
        TitleScene* title = showTitle();
        const engine::Vec2 at = buttonAt(title, tag);
        // Both taps land before the director steps. The second must be ignored: one scene built, a
        // stack two deep and a single click sound.
        tap(at);
        tap(at);
        director()->step(0);
        EXPECT_EQ(built, 1) << tag;
        EXPECT_EQ(director()->sceneStackDepth(), 2u);
        EXPECT_FALSE(title->getMenu()->isEnabled());

        director()->popScene();
        director()->step(0);
        EXPECT_TRUE(title->getMenu()->isEnabled());
        EXPECT_EQ(audioCount(engine::AudioRequestKind::Effect, "Main_Menu_buttons.mp3"), 1u);
        // The record adds up across passes, so it is emptied here to let the next button expect
        // exactly one sound again.
        engine::AudioEngine::getInstance()->clearRecord();
    }
}

TEST_F(TitleSceneTest, AButtonWithoutItsScreenLeavesTheMenuUsable) {
    TitleScene* title = showTitle();
    // No factory is registered by this test yet, so neither tap may push a scene or leave the menu
    // disabled.
    tap(buttonAt(title, TitleScene::kButtonTutorial));
    tap(buttonAt(title, TitleScene::kButtonLanguage));
    director()->step(0);
    EXPECT_EQ(director()->sceneStackDepth(), 1u);
    EXPECT_TRUE(title->getMenu()->isEnabled());

    // The language window opens on the title and holds its menu until it closes.
    ScreenRegistry::setLanguageWindow([] { return engine::Node::create(); });
    tap(buttonAt(title, TitleScene::kButtonLanguage));
    EXPECT_FALSE(title->getMenu()->isEnabled());
}

TEST_F(TitleSceneTest, LinksOpenTheirPagesAndPlayLeadsToTheChoiceOfTheEx) {
    TitleScene* title = showTitle();
    for (int tag : {TitleScene::kButtonFacebook, TitleScene::kButtonTwitter,
                    TitleScene::kButtonPrivacyPolicy})
        tap(buttonAt(title, tag));
    const auto& links = engine::WebLink::requests();
    // This must stop the test on a mismatch, since the lines below index three entries. They are
    // expected in the order of the taps.
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].url, TitleScene::kFacebookUrl);
    EXPECT_EQ(links[1].url, TitleScene::kTwitterUrl);
    EXPECT_EQ(links[2].url, TitleScene::kPrivacyPolicyUrl);
    for (const auto& link : links) EXPECT_NE(link.outcome, engine::LinkOutcome::Refused);

    ScreenRegistry::set(Screen::kSelectEx, &SelectExScene::scene);
    tap(buttonAt(title, TitleScene::kButtonPlay));
    director()->step(0);
    EXPECT_NE(director()->getRunningScene()->getChildByTag(3), nullptr);
}

// The tablet layout scaled down about the middle: every button still lands on the screen,
// where the tablet puts it in proportion, give or take the phones' own shift.
TEST_F(TitleSceneTest, PhoneLayoutsKeepEveryButtonOnTheScreen) {
    struct Case {
        float width, height;
        engine::Vec2 menu;
    };
    // Both phones are 320 high and share the scale and the vertical offset. Only the horizontal
    // offset differs, by 42 for 88 more units of width.
    const Case cases[] = {{480, 320, {-270, -225}}, {568, 320, {-228, -225}}};
    for (const Case& c : cases) {
        // The layout has to be set before the title is built, because its scale and menu position
        // are expected to match this size.
        useLayout(c.width, c.height);
        TitleScene* title = showTitle();
        EXPECT_FLOAT_EQ(title->getScale(), 0.4166f);
        EXPECT_EQ(title->getMenu()->getPosition(), c.menu);
        // Tags run from 0 to kButtonCount - 1 without gaps, and each must belong to a child of the
        // menu.
        for (int tag = 0; tag < TitleScene::kButtonCount; ++tag) {
            const engine::Vec2 at = buttonAt(title, tag);
            EXPECT_GT(at.x, 0) << c.width << " " << tag;
            EXPECT_LT(at.x, c.width) << c.width << " " << tag;
            EXPECT_GT(at.y, 0) << c.width << " " << tag;
            EXPECT_LT(at.y, c.height) << c.width << " " << tag;
        }
        director()->reset();
    }
}

}  // namespace
