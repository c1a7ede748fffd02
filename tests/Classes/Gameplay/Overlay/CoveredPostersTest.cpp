// The posters on the scene picture lie under everything the overlay puts up: a poster under a
// button never takes its tap, and a covered poster is no button at all.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "App/GameKeys.h"
#include "App/HostClasses.h"
#include "Classes/Gameplay/Overlay/PlayWithHUD.h"
#include "Gameplay/Play/GameStates.h"
#include "Menus/Title/TitleScene.h"
#include "engine/platform/HostBridge.h"
#include "engine/ui/MessageBox.h"

namespace {

struct Layout {
    float width, height;
};
// The tablet, the long phone and the phone, in design points.
constexpr Layout kLayouts[] = {{1024, 768}, {568, 320}, {480, 320}};

class CoveredPostersTest : public PlayWithHUDFixture {
protected:
    void SetUp() override {
        PlayWithHUDFixture::SetUp();
        engine::HostBridge::getInstance()->registerStaticMethod(
            HostClasses::kMain, "openProductLink", "(I)V",
            [this](int32_t link) { asked.push_back(link); });
    }
    void TearDown() override {
        engine::HostBridge::getInstance()->unregisterStaticMethod(HostClasses::kMain,
                                                                  "openProductLink", "(I)V");
        PlayWithHUDFixture::TearDown();
    }

    // Moves the scene's first poster so that its middle lies at this window point.
    void putPosterAt(engine::Vec2 at) {
        engine::Menu* posters = play->getPosterMenu();
        ASSERT_FALSE(posters->getChildren().empty());
        posters->getChildren()[0]->setPosition(posters->convertToNodeSpace(at));
    }

    // The retry board's button, once the board is up.
    engine::Node* retryButton() const {
        for (const auto& board : play->getOverlayLayer()->getChildren())
            for (const auto& child : board->getChildren())
                if (auto* retry = dynamic_cast<engine::Menu*>(child.get()))
                    return retry->getChildren().empty() ? nullptr : retry->getChildren()[0].get();
        return nullptr;
    }
    void pause() {
        ASSERT_TRUE(GameKeys::press(kKeyPause));
        seconds(0.4f);  // the panel slides in
    }
    bool inState(const State<GameScene>* state) const {
        return play->getStateMachine()->isInState(state);
    }

    std::vector<int32_t> asked;
};

TEST_F(CoveredPostersTest, AButtonOverAPosterTakesItsTapOnEveryLayout) {
    struct Case {
        const char* name;
        // Puts the button up and answers where it is.
        std::function<engine::Node*()> showButton;
        // What the tap did, read from the game.
        std::function<bool(int resets)> done;
    };
    const Case cases[] = {
        {"main menu",
         [this] {
             pause();
             return hud->getPauseMenu()->getChildren()[0].get();
         },
         [](int) {
             director()->step(0);
             return director()->getRunningScene()->getChildByTag(TitleScene::kTag) != nullptr;
         }},
        {"restart",
         [this] {
             pause();
             return hud->getPauseMenu()->getChildren()[1].get();
         },
         [this](int resets) { return resets == 1 && inState(GameResume::instance()); }},
        {"retry",
         [this] {
             play->changeStateToPostGame();
             seconds(3.1f);  // the board comes up after the round's end
             return retryButton();
         },
         [this](int resets) { return resets == 1 && !play->isOverlayShowing(); }},
    };
    for (const Layout& layout : kLayouts) {
        useLayout(layout.width, layout.height);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.name << " at " << layout.width << "x" << layout.height);
            showPlay();
            EventCounter resets(kEventResetGame);
            asked.clear();
            engine::Node* button = c.showButton();
            ASSERT_NE(button, nullptr);
            putPosterAt(centreOf(button));
            tap(centreOf(button));
            EXPECT_TRUE(asked.empty());
            EXPECT_TRUE(c.done(resets.times));
            ObserverManager::clearListeners();
            director()->reset();
        }
    }
}

TEST_F(CoveredPostersTest, ACoveredPosterOpensNothing) {
    struct Case {
        const char* name;
        std::function<void()> cover;
        bool opens;
    };
    const Case cases[] = {
        {"nothing over it", [] {}, true},
        {"the pause panel", [this] { pause(); }, false},
        {"the retry board",
         [this] {
             play->changeStateToPostGame();
             seconds(3.1f);
         },
         false},
        {"a message box", [] { engine::MessageBox::show("t", "x"); }, false},
        {"the body-part card", [this] { play->showTargetBodyPart(); }, false},
        {"an achievement popup",
         [this] {
             hud->showAchievementPopUp("x");
             seconds(0.4f);
         },
         false},
        {"the store",
         [this] {
             hud->showDropDown();
             seconds(0.5f);
         },
         false},
        {"the free-coins offer", [this] { menu->getFreeCoinsCallBack(nullptr); }, false},
    };
    for (const Layout& layout : kLayouts) {
        useLayout(layout.width, layout.height);
        // Clear of every button the covers bring, in the lower half of the window.
        const engine::Vec2 at{0.6f * layout.width, 0.3f * layout.height};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.name << " at " << layout.width << "x" << layout.height);
            showPlay();
            putPosterAt(at);
            c.cover();
            asked.clear();
            tap(at);
            EXPECT_EQ(asked.size(), c.opens ? 1u : 0u);
            engine::MessageBox::reset();
            ObserverManager::clearListeners();
            director()->reset();
        }
    }
}

}  // namespace
