/*
 * Checks the desktop bridge from both of its sides. Requests go in through the static JavaCalls
 * functions, which reach the bridge for as long as one exists, and the effects are read from its
 * panel and banner, the director's overlays and the calls made on the game entries. Touches pass
 * through the director's dispatcher in design points, while colours are read back in frame pixels.
 * The director is shared by the whole process, so the fixture sets its sizes and renderer before
 * building the bridge and clears them after destroying it.
 */
#include <gtest/gtest.h>

#include "App/Boot/HostEntryHandlers.h"
#include "App/JavaCalls.h"
#include "engine/core/Director.h"
#include "engine/platform/WebLink.h"
#include "engine/render/SdlRenderer.h"
#include "host/BannerStrip.h"
#include "host/DesktopBridge.h"
#include "host/ExportedGameEntries.h"
#include "host/HostLoop.h"
#include "host/RecordingGameEntries.h"
#include "host/RewardPanel.h"

using host::DesktopBridge;

namespace {

// A surface of a fixed size that draws into memory.
class FixedLoop final : public host::HostLoop {
public:
    FixedLoop(int w, int h)
        : m_renderer(engine::SdlRenderer::createHeadless(w, h)), m_w(w), m_h(h) {}
    bool open() override { return true; }
    // Never hands control to the driver: tests that need a frame step the director themselves.
    void run(host::FrameDriver&) override {}
    engine::SdlRenderer& renderer() override { return *m_renderer; }
    void present() override {}
    engine::Size screenPixels() const override { return {float(m_w), float(m_h)}; }

private:
    std::unique_ptr<engine::SdlRenderer> m_renderer;
    int m_w, m_h;
};

class DesktopBridgeTest : public ::testing::Test {
protected:
    // The frame matches the loop's 200x100 surface but the design size is double that, so a value
    // in the wrong unit shows up as 400 instead of 200.
    void SetUp() override {
        director->setFrameSize({200, 100});
        director->setDesignResolutionSize(400, 200, engine::ResolutionPolicy::ExactFit);
        director->setRenderer(&loop.renderer());
        bridge = std::make_unique<DesktopBridge>(loop, entries);
    }
    // The bridge goes first, while the loop it was built on and the director are still set up. The
    // renderer belongs to this test's loop, so the director must drop its pointer before the
    // fixture is destroyed.
    void TearDown() override {
        bridge.reset();
        director->reset();
        director->setRenderer(nullptr);
    }

    void tap(engine::Vec2 at) { tapFromTo(at, at); }
    // Both events carry id 0, so they are one finger's press and release; no move is sent between
    // them.
    void tapFromTo(engine::Vec2 from, engine::Vec2 to) {
        engine::TouchDispatcher* touches = director->getTouchDispatcher();
        touches->touchesBegan({{0, from}});
        touches->touchesEnded({{0, to}});
    }
    static engine::Vec2 centre(const engine::Rect& r) { return {r.getMidX(), r.getMidY()}; }
    // The frame pixel under a design point (the frame is half the design size).
    engine::Color4B pixelAt(engine::Vec2 design) {
        // A zero-length step draws the current state without advancing time. Design point (2, 2)
        // then reads pixel (1, 1).
        director->step(0);
        return loop.renderer().readPixel(int(design.x / 2), int(design.y / 2));
    }

    engine::Director* director = engine::Director::getInstance();
    FixedLoop loop{200, 100};
    RecordingGameEntries entries;
    std::unique_ptr<DesktopBridge> bridge;
};

TEST_F(DesktopBridgeTest, ScreenSizeIsTheSurfacesPixelSize) {
    EXPECT_EQ(JavaCalls::getScreenWidth(), 200);
    EXPECT_EQ(JavaCalls::getScreenHeight(), 100);
}

TEST_F(DesktopBridgeTest, AcceptedOfferWallCreditsCoinsAndCloses) {
    JavaCalls::showOffers();
    host::RewardPanel* panel = bridge->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->kind(), host::RewardPanel::Kind::OfferWall);
    ASSERT_EQ(director->getOverlays().size(), 1u);
    tap(centre(panel->acceptButton()));
    // Exactly one call is expected; the closing 1 is the prompt flag passed as true.
    EXPECT_EQ(entries.calls,
              std::vector<std::string>{"addCoins " +
                                       std::to_string(DesktopBridge::kOfferWallCoins) + " 1"});
    EXPECT_EQ(bridge->panel(), nullptr);
    EXPECT_TRUE(director->getOverlays().empty());
}

TEST_F(DesktopBridgeTest, RewardedVideoPaysItsOwnAmount) {
    JavaCalls::getFreeCoins();
    ASSERT_NE(bridge->panel(), nullptr);
    EXPECT_EQ(bridge->panel()->kind(), host::RewardPanel::Kind::RewardedVideo);
    tap(centre(bridge->panel()->acceptButton()));
    EXPECT_EQ(entries.calls, std::vector<std::string>{
                                 "addCoins " + std::to_string(DesktopBridge::kVideoCoins) + " 1"});
}

TEST_F(DesktopBridgeTest, DeclineOrMissedTapsCreditNothing) {
    JavaCalls::showOffers();
    host::RewardPanel* panel = bridge->panel();
    // Pressed on accept but let go elsewhere, then a tap on the box between the buttons.
    tapFromTo(centre(panel->acceptButton()), {5, 5});
    // One point past the right edge at mid-height is outside the accept button, so neither this
    // tap nor the split one may close the panel.
    tap({panel->acceptButton().getMaxX() + 1, panel->acceptButton().getMidY()});
    EXPECT_EQ(bridge->panel(), panel);
    tap(centre(panel->declineButton()));
    EXPECT_TRUE(entries.calls.empty());
    EXPECT_EQ(bridge->panel(), nullptr);
}

TEST_F(DesktopBridgeTest, PanelTakesEveryTouchFromTheGame) {
    struct Game final : engine::TargetedTouchDelegate {
        bool touchBegan(engine::Touch*) override {
            ++began;
            return true;
        }
        int began = 0;
    } game;
    // Registered before the panel opens and at priority -1000, yet it must see nothing while the
    // panel is up.
    director->getTouchDispatcher()->addTargetedDelegate(&game, -1000, true);
    JavaCalls::showOffers();
    tap({5, 5});
    EXPECT_EQ(game.began, 0);
    tap(centre(bridge->panel()->declineButton()));
    // The same spot now counts, which shows that the earlier zero came from the panel and not from
    // a delegate that never hears touches.
    tap({5, 5});
    EXPECT_EQ(game.began, 1);
    // The dispatcher holds a pointer to this local object, so it must be removed before the test
    // returns.
    director->getTouchDispatcher()->removeDelegate(&game);
}

TEST_F(DesktopBridgeTest, SecondRequestWhilePanelIsUpChangesNothing) {
    JavaCalls::showOffers();
    host::RewardPanel* first = bridge->panel();
    // Asks for the other kind of panel, so an unchanged pointer means the first one was neither
    // replaced nor stacked upon.
    JavaCalls::getFreeCoins();
    EXPECT_EQ(bridge->panel(), first);
    EXPECT_EQ(director->getOverlays().size(), 1u);
}

TEST_F(DesktopBridgeTest, PanelDrawsItsButtons) {
    JavaCalls::showOffers();
    host::RewardPanel* panel = bridge->panel();
    // Samples 10 design points (5 pixels) off the centre in y and compares the colour exactly,
    // alpha aside.
    const engine::Color4B accept = pixelAt(centre(panel->acceptButton()) + engine::Vec2(0, 10));
    EXPECT_EQ(accept.rgb(), (engine::Color3B{40, 160, 60}));
    const engine::Color4B decline = pixelAt(centre(panel->declineButton()) + engine::Vec2(0, 10));
    EXPECT_EQ(decline.rgb(), (engine::Color3B{170, 50, 50}));
}

TEST_F(DesktopBridgeTest, AProductLinkOpensItsStorePageWithoutTheMarker) {
    // Headless mode makes the link a recorded request, and clearing first drops what earlier tests
    // left in the shared list.
    engine::WebLink::setHeadless(true);
    engine::WebLink::clearRequests();
    JavaCalls::openProductLink(14);
    JavaCalls::openProductLink(16);  // the retired row has no page
    JavaCalls::openProductLink(-3);
    const auto& asked = engine::WebLink::requests();
    // Stops here on a wrong count, since the next lines index the first entry.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].url, "https://games.pelorin.example/penguinslide");
    EXPECT_EQ(asked[0].outcome, engine::LinkOutcome::Recorded);
    engine::WebLink::clearRequests();
}

TEST_F(DesktopBridgeTest, BannerShowsAndHides) {
    EXPECT_EQ(bridge->banner(), nullptr);
    JavaCalls::showBannerAd();
    ASSERT_NE(bridge->banner(), nullptr);
    JavaCalls::showBannerAd();
    EXPECT_EQ(director->getOverlays().size(), 1u);
    const engine::Rect strip = bridge->banner()->strip();
    // The strip is measured in design points: 400 is the full design width, over a frame only 200
    // pixels wide.
    EXPECT_EQ(strip.size.width, 400);
    EXPECT_GT(pixelAt({2, 2}).a, 0);
    EXPECT_LT(pixelAt({2, 2}).r, 40);
    JavaCalls::hideBannerAd();
    EXPECT_EQ(bridge->banner(), nullptr);
    EXPECT_TRUE(director->getOverlays().empty());
}

TEST_F(DesktopBridgeTest, MethodsGoWithTheBridge) {
    JavaCalls::showOffers();
    JavaCalls::showBannerAd();
    bridge.reset();
    EXPECT_TRUE(director->getOverlays().empty());
    // With no bridge the call does nothing, and the width below falls back to 0 instead of 200.
    JavaCalls::showOffers();
    EXPECT_TRUE(director->getOverlays().empty());
    EXPECT_EQ(JavaCalls::getScreenWidth(), 0);
}

// The whole road of free coins: the game asks for the offer wall, the player accepts, and the
// credit arrives through the game's exported entry.
TEST_F(DesktopBridgeTest, AcceptedCoinsReachTheGamesEntry) {
    host::ExportedGameEntries exported;
    bridge.reset();  // one bridge at a time: the old one takes its methods with it
    // Assigning without the reset above would build the new bridge before destroying the old one,
    // whose destruction would then remove the methods just installed.
    bridge = std::make_unique<DesktopBridge>(loop, exported);
    std::vector<std::string> got;
    HostEntryHandlers::instance().setAddCoins([&](int32_t n, bool prompt) {
        // The suffix appears only when the flag is true, so the comparison checks the flag as well
        // as the amount.
        got.push_back(std::to_string(n) + (prompt ? " prompt" : ""));
    });
    JavaCalls::getFreeCoins();
    ASSERT_NE(bridge->panel(), nullptr);
    tap(centre(bridge->panel()->acceptButton()));
    HostEntryHandlers::instance().clear();
    EXPECT_EQ(got,
              std::vector<std::string>{std::to_string(DesktopBridge::kVideoCoins) + " prompt"});
}

// Needs neither bridge nor director: the entries forward straight to the shared handlers, and one
// list records all three calls, so their order is checked too.
TEST(ExportedGameEntries, ReachTheGamesHandlers) {
    std::vector<std::string> got;
    auto& handlers = HostEntryHandlers::instance();
    handlers.setAddCoins([&](int32_t n, bool prompt) {
        got.push_back("coins " + std::to_string(n) + (prompt ? " 1" : " 0"));
    });
    handlers.setSetVolume([&](int32_t v) { got.push_back("volume " + std::to_string(v)); });
    handlers.setShowPrestitial([&] { got.push_back("prestitial"); });
    host::ExportedGameEntries entries;
    entries.addCoins(50, true);
    entries.setVolume(0);
    entries.showPrestitial();
    // The handlers capture the local list by reference and outlive this test, so they are cleared
    // before it goes.
    handlers.clear();
    EXPECT_EQ(got, (std::vector<std::string>{"coins 50 1", "volume 0", "prestitial"}));
}

}  // namespace
