/*
 * Plays through the screen where the player picks an ex, using real taps and elapsed time. A tap
 * fixes the thrower's gender and look in GameData, runs a timed sequence of sounds and a stamp,
 * and then opens the play screen; the back sign or the back key leaves for the title instead. Both
 * destinations come from ScreenRegistry, so the fixture fills it before a test starts. The layout
 * test repeats the screen at three sizes.
 */
#include <gtest/gtest.h>

#include "App/AudioManager.h"
#include "App/GameKeys.h"
#include "App/GameTypes.h"
#include "App/ScreenRegistry.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/QvLabelTTF.h"
#include "Menus/SelectEx/SelectExScene.h"
#include "Menus/Title/TitleScene.h"
#include "helpers/ScreenFixture.h"

namespace {

class SelectExSceneTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ScreenRegistry::set(Screen::kPlay, &GameScene::scene);
        ScreenRegistry::set(Screen::kTitle, &TitleScene::scene);
    }
    // The screen with its hate-your-ex box answered, as the player does first.
    SelectExScene* showScreen() {
        // The message box comes up with the screen and is dismissed before anything is tapped. The
        // result is null if the running scene has no SelectExScene under its tag.
        show(SelectExScene::scene().get());
        EXPECT_TRUE(engine::MessageBox::isShowing());
        engine::MessageBox::dismiss();
        return dynamic_cast<SelectExScene*>(
            director()->getRunningScene()->getChildByTag(SelectExScene::kTag));
    }
    void tapEx(SelectExScene* screen, int tag) {
        tap(centreOf(screen->getExMenu()->getChildByTag(tag)));
    }
    static bool playIsRunning() {
        return dynamic_cast<GameScene*>(
                   director()->getRunningScene()->getChildByTag(GameScene::kTag)) != nullptr;
    }
};

TEST_F(SelectExSceneTest, TheChosenExFixesTheThrowerAndItsLook) {
    struct Case {
        int tag;
        int gender;
        int look;
    };
    // Tags 4 to 6 give a male thrower whose look is the tag less 3, so 6 gives 3 and 4 gives 1.
    // Tags 2 and 3 give a female one whose look is the tag itself.
    const Case cases[] = {
        {6, kGenderMale, 3}, {3, kGenderFemale, 3}, {4, kGenderMale, 1}, {2, kGenderFemale, 2}};
    for (const Case& c : cases) {
        SelectExScene* screen = showScreen();
        tapEx(screen, c.tag);
        seconds(0.25f);
        EXPECT_EQ(GameData::gender(), c.gender) << c.tag;
        EXPECT_EQ(GameData::player(), c.look) << c.tag;
    }
}

TEST_F(SelectExSceneTest, TheStampSequenceStartsPlayAndASecondTapDoesNothing) {
    SelectExScene* screen = showScreen();
    EXPECT_TRUE(screen->isSelectable());
    EXPECT_EQ(audioCount(engine::AudioRequestKind::Music, "Choose_Your_Ex_screen.mp3"), 1u);
    tapEx(screen, 5);
    EXPECT_FALSE(screen->isSelectable());
    seconds(0.5f);
    // Half a second in, another ex is tapped. The choice must stay at 5 and the choosing sound
    // must have played once.
    tapEx(screen, 1);
    seconds(0.2f);
    EXPECT_EQ(screen->getChosenTag(), 5);
    EXPECT_EQ(GameData::gender(), kGenderMale);
    EXPECT_EQ(GameData::player(), 2);
    EXPECT_EQ(audioCount(engine::AudioRequestKind::Effect, "Choose_ex.mp3"), 1u);
    EXPECT_EQ(audioCount(engine::AudioRequestKind::Effect, "red_skull_on_ex.mp3"), 1u);
    // 0.2 s of the photograph, then the stamp: 0.1 s down, 1 s, the line, 2 s, play.
    EXPECT_EQ(audioCount(engine::AudioRequestKind::Effect, "you_bleep.mp3"), 0u);
    // Counted from the first tap, this reaches 1.4 s, past the line at 0.2 + 0.1 + 1 = 1.3 s. The
    // next waits reach 3.2 and 3.4 s, on either side of the start of play at 3.3 s.
    seconds(0.7f);
    EXPECT_EQ(audioCount(engine::AudioRequestKind::Effect, "you_bleep.mp3"), 1u);
    seconds(1.8f);
    EXPECT_FALSE(playIsRunning());
    seconds(0.2f);
    EXPECT_TRUE(playIsRunning());
}

TEST_F(SelectExSceneTest, PhonesShiftThePhotographsBeforeScalingTheLayer) {
    struct Case {
        float width, height;
        engine::Vec2 shift;
    };
    // The shift is in the layer's own units, before scaling: on the 480 wide phone the x below is
    // 327.68 - 270 = 57.68. Shifting after the scale would move the photographs by a different
    // amount on the screen.
    const Case cases[] = {{1024, 768, {0, 0}}, {480, 320, {-270, -225}}, {568, 320, {-228, -225}}};
    for (const Case& c : cases) {
        useLayout(c.width, c.height);
        SelectExScene* screen = showScreen();
        EXPECT_FLOAT_EQ(screen->getScale(), c.width == 1024 ? 1 : 0.4166f);
        // sel_girl1, tag 4, stands at (0.32, 0.35) of the tablet screen.
        const engine::Vec2 at = screen->getExMenu()->getChildByTag(4)->getPosition();
        EXPECT_FLOAT_EQ(at.x, 0.32f * 1024 + c.shift.x) << c.width;
        EXPECT_FLOAT_EQ(at.y, 0.35f * 768 + c.shift.y) << c.width;
        // The exact position is checked for one photograph; for all six it is enough that the
        // centre, in screen coordinates, can be tapped.
        for (int tag = 1; tag <= 6; ++tag) {
            const engine::Vec2 p = centreOf(screen->getExMenu()->getChildByTag(tag));
            EXPECT_TRUE(p.x > 0 && p.x < c.width && p.y > 0 && p.y < c.height)
                << c.width << " tag " << tag;
        }
        // Clears the running scene so the next size starts with a fresh screen.
        director()->reset();
    }
}

TEST_F(SelectExSceneTest, BackReturnsToTheTitleEvenDuringTheStamp) {
    LocalizationManager::setLocalization(kLanguageSpanish);
    SelectExScene* screen = showScreen();
    EXPECT_FLOAT_EQ(screen->getBackCaption()->getScale(), 0.78f);
    EXPECT_EQ(screen->getBackCaption()->getPosition(), engine::Vec2(90, 60));
    tapEx(screen, 1);
    seconds(0.5f);
    tap(centreOf(screen->getBackItem()));
    director()->step(0);
    EXPECT_NE(director()->getRunningScene()->getChildByTag(TitleScene::kTag), nullptr);
    EXPECT_EQ(audioCount(engine::AudioRequestKind::Music, AudioManager::kTitleMusic), 1u);
    // Four seconds is longer than the whole stamp sequence, so a step left running after the
    // screen was abandoned would have opened play by now.
    seconds(4);
    EXPECT_FALSE(playIsRunning());

    // Escape is the same sign.
    screen = showScreen();
    EXPECT_TRUE(GameKeys::press(kKeyBack));
    director()->step(0);
    EXPECT_NE(director()->getRunningScene()->getChildByTag(TitleScene::kTag), nullptr);
}

}  // namespace
