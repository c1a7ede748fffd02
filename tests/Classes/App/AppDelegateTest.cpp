/*
 * Checks the application's start, saved progress, the host's entry points and the way to the
 * background and back. All but the layout test launch a real AppDelegate on a screen size served
 * through HostBridge, then look at the store, GameData, the audio engine or the director. The
 * director and the bridge are shared between tests, so the fixture resets the one and clears the
 * other afterwards. The screen size is registered before launch(), which picks the layout from it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "App/Boot/AppDelegate.h"
#include "App/Boot/HostEntries.h"
#include "App/Constants.h"
#include "App/ForegroundHandler.h"
#include "App/HostClasses.h"
#include "Data/GameData.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/ui/MessageBox.h"
#include "helpers/LogCapture.h"
#include "helpers/ProgressFixture.h"

namespace {

TEST(AppDelegateLayout, ScreenRatioChoosesTheDesignSize) {
    struct Case {
        float width, height, designWidth, designHeight;
    };
    // The switch away from 1024x768 is expected between the ratios 1.35 and 1.352; 1.5 gives
    // 480x320 and 1.6 gives 568x320. The zero rows pin the odd ratios: 0/768 is 0, 1024/0 is
    // infinity and 0/0 is NaN, which fails every < and > test.
    const Case cases[] = {
        {2048, 1536, 1024, 768}, {1280, 800, 568, 320},  {960, 640, 480, 320},
        {1350, 1000, 1024, 768}, {1352, 1000, 480, 320}, {0, 768, 1024, 768},
        {1024, 0, 568, 320},     {0, 0, 568, 320},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppDelegate::chooseDesignSize(c.width, c.height),
                  engine::Size(c.designWidth, c.designHeight))
            << c.width << "x" << c.height;
    }
}

class AppDelegateTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        engine::Director::getInstance()->reset();
        engine::AudioEngine::getInstance()->setHeadless(true);
        setScreen(2048, 1536);
    }
    void TearDown() override {
        // The application goes first, while the director and the bridge it was started with are
        // still set up.
        app.reset();
        engine::HostBridge::getInstance()->clear();
        while (engine::MessageBox::isShowing()) engine::MessageBox::dismiss();
        engine::Director::getInstance()->reset();
        ProgressFixture::TearDown();
    }
    void setScreen(int32_t width, int32_t height) {
        auto* bridge = engine::HostBridge::getInstance();
        // The sizes are captured by value because these lambdas run after setScreen has returned.
        bridge->registerStaticMethod(HostClasses::kMain, "getScreenWidth", "()I",
                                     [width] { return width; });
        bridge->registerStaticMethod(HostClasses::kMain, "getScreenHeight", "()I",
                                     [height] { return height; });
    }
    // The application stays until the next launch or the end of the test, as in the game.
    void launch() {
        app.reset();
        app.emplace();
        ASSERT_TRUE(app->applicationDidFinishLaunching());
    }
    std::optional<AppDelegate> app;
};

TEST_F(AppDelegateTest, FirstStartWritesTheDefaultsAndTheSecondLoadsThem) {
    launch();
    EXPECT_TRUE(store().getBoolForKey("isReady"));
    // The -1 fallback tells a missing key from a stored one, which matters for the achievement
    // expected to be 0.
    EXPECT_EQ(store().getIntegerForKey("coins", -1), 300);
    EXPECT_EQ(store().getStringForKey("weapons"), "00003");
    EXPECT_EQ(store().getIntegerForKey("ach00_hit1", -1), 0);
    EXPECT_TRUE(ISIPAD);

    store().setIntegerForKey("coins", 1234);
    store().setStringForKey("weapons", "00023");
    restart();
    // 2048x1536 gave the ISIPAD layout; 1280x800 has the ratio 1.6, so the second start must pick
    // ISLONG.
    setScreen(1280, 800);
    launch();
    EXPECT_EQ(GameData::coin(), 1234u);
    EXPECT_TRUE(GameData::hasWeapon(kWeaponCrossbow));
    EXPECT_EQ(store().getIntegerForKey("coins"), 1234);
    EXPECT_TRUE(ISLONG);
}

TEST_F(AppDelegateTest, ProgressWithoutTheFirstRunMarkIsKept) {
    // Progress is saved but isReady isn't, so launch() must set the mark without putting the
    // default 300 coins over the 999.
    store().setIntegerForKey("coins", 999);
    store().setStringForKey("weapons", "00013");
    store().flush();
    LogCapture log;
    launch();
    EXPECT_EQ(GameData::coin(), 999u);
    EXPECT_EQ(store().getIntegerForKey("coins"), 999);
    EXPECT_TRUE(store().getBoolForKey("isReady"));
    EXPECT_EQ(log.countContaining("saved progress exists"), 1u);
}

TEST_F(AppDelegateTest, HostCoinCreditsStayWithinTheStoredRange) {
    launch();
    struct Case {
        int32_t amount;
        uint32_t balance;
    };
    // The rows run on one balance, starting from the default 300: 300 + 50 = 350, then 350 - 1000
    // stops at 0. The top is INT32_MAX because the store keeps a signed 32-bit number, so another
    // 10 there changes nothing.
    const Case cases[] = {
        {50, 350}, {-1000, 0}, {INT32_MAX, INT32_MAX}, {10, INT32_MAX}, {INT32_MIN, 0}};
    for (const Case& c : cases) {
        Java_com_ruvuzedideza_pelorin_pelorin_addCoinsJNI(nullptr, nullptr, c.amount, false);
        EXPECT_EQ(GameData::coin(), c.balance) << c.amount;
        EXPECT_EQ(store().getIntegerForKey("coins"), static_cast<int32_t>(c.balance));
    }
    EXPECT_FALSE(engine::MessageBox::isShowing());
    Java_com_ruvuzedideza_pelorin_InterstitialAdManager_addCoinsJNI(nullptr, nullptr, 5, true);
    ASSERT_TRUE(engine::MessageBox::isShowing());
    EXPECT_EQ(engine::MessageBox::current().title, "Coins received!");
}

TEST_F(AppDelegateTest, HostVolumeSetsMusicAndEffects) {
    launch();
    Java_com_ruvuzedideza_pelorin_pelorin_setVolume(nullptr, nullptr, 0);
    EXPECT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 0.0f);
    Java_com_ruvuzedideza_pelorin_InterstitialAdManager_setVolume(nullptr, nullptr, 1);
    EXPECT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
}

TEST_F(AppDelegateTest, BackgroundPausesAndForegroundResumesWithoutRestarting) {
    launch();
    auto* director = engine::Director::getInstance();
    director->step(1.0f / 60);
    engine::Scene* splash = director->getRunningScene();
    ASSERT_NE(splash, nullptr);
    app->applicationDidEnterBackground();
    EXPECT_TRUE(director->isPaused());
    app->applicationWillEnterForeground();
    EXPECT_FALSE(director->isPaused());
    // A scene change made on the return gets a step to take effect before the pointers are
    // compared.
    director->step(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), splash);
}

// The play screen's pause on return hangs on this: it must run once per return, with the
// director already running again (so the pause panel it shows gets drawn and can be touched).
TEST_F(AppDelegateTest, ForegroundHandlerRunsOnceOnReturnWithTheDirectorRunning) {
    launch();
    auto* director = engine::Director::getInstance();
    std::vector<bool> pausedWhenCalled;
    // One entry per call, so the list tells both how often the handler ran and whether the
    // director was paused at the time.
    ForegroundHandler::set([&] { pausedWhenCalled.push_back(director->isPaused()); });
    app->applicationDidEnterBackground();
    EXPECT_TRUE(pausedWhenCalled.empty());
    app->applicationWillEnterForeground();
    EXPECT_EQ(pausedWhenCalled, std::vector<bool>{false});

    // The handler refers to this test's locals, so it is emptied before they go. The size staying
    // 1 shows that a return with an empty handler calls nothing.
    ForegroundHandler::set({});
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    EXPECT_EQ(pausedWhenCalled.size(), 1u);
}

}  // namespace
