/*
 * Drives the HUD of a running play screen with taps, key presses and passing time, and checks its
 * pictures, the score and coins, the events sent and the state the game is left in. Each test
 * builds a fresh screen with showPlay(), acts through hud, play or GameData, waits with seconds()
 * for an animation to end, and then reads the widgets and the state machine. Score, coins,
 * language, achievements and listeners are reached through static calls, not through the screen.
 * Tests that build several screens therefore end each pass with director()->reset(), and those
 * that count events drop the listeners before it.
 */
#include <gtest/gtest.h>

#include "App/AudioManager.h"
#include "App/GameKeys.h"
#include "App/GameTypes.h"
#include "App/Observer.h"
#include "Classes/Gameplay/Overlay/PlayWithHUD.h"
#include "Data/AchievementManager.h"
#include "Gameplay/Overlay/HUD.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Play/GameStates.h"
#include "Menus/Title/TitleScene.h"

namespace {

// A play screen with its HUD, on the shipped catalogues.
class HUDTest : public PlayWithHUDFixture {
protected:
    bool inState(const State<GameScene>* state) const {
        return play->getStateMachine()->isInState(state);
    }
    // Reads only the first child, so the label must be added to the popup before anything else. An
    // empty string means no child, a first child that is no label, or an empty label.
    static std::string popUpText(QvSprite* popUp) {
        if (popUp->getChildrenCount() == 0) return "";
        auto* label = dynamic_cast<QvLabelTTF*>(popUp->getChildren()[0].get());
        return label ? label->getString() : "";
    }
};

TEST_F(HUDTest, EveryMessageShowsItsTextPaysItsBonusAndTakesItsNextStep) {
    // The bonus goes to both the score and the coins. The time is the stay at full size, without
    // the growing and shrinking around it.
    struct Case {
        int message;
        const char* key;
        uint32_t bonus;
        float seconds;
        bool asksForDone;
        bool endsTheRun;
    };
    const Case cases[] = {
        {PlayOverlay::kPopUpHitBalloon, "hit_balloon", 0, 3, false, false},
        {PlayOverlay::kPopUpRunaway, "runaway", 0, 3, true, false},
        {PlayOverlay::kPopUpHeartShot, "heartshot", 5, 1, false, false},
        {PlayOverlay::kPopUpHeadShot, "headshot", 10, 1, false, false},
        {PlayOverlay::kPopUpMissTorso, "misstorso", 0, 2, false, true},
        {PlayOverlay::kPopUpMissHead, "misshead", 0, 2, false, true},
        {PlayOverlay::kPopUpMissLeg, "missleg", 0, 2, false, true},
    };
    for (const Case& c : cases) {
        showPlay();
        // The counters start after showPlay(), so events sent while the screen is being built are
        // not counted.
        EventCounter done(kEventPopupDone);
        EventCounter coinsChanged(kEventCoinsChanged), pointsChanged(kEventPointsChanged);
        const uint32_t coins = GameData::coin();
        // A score other than zero tells adding from overwriting: the head shot must give 7 + 10 =
        // 17, not 10.
        GameData::setScore(7);
        // showPopUp() is called directly here, so the flag is raised by hand; otherwise the later
        // check that the message lowers it would prove nothing.
        play->setIsPopupActive(true);
        hud->showPopUp(c.message, play);
        EXPECT_EQ(GameData::getScore(), 7 + c.bonus) << c.key;
        EXPECT_EQ(GameData::coin(), coins + c.bonus) << c.key;
        // Every message tells the counters, with a bonus or without.
        EXPECT_EQ(coinsChanged.times, 1) << c.key;
        EXPECT_EQ(pointsChanged.times, 1) << c.key;
        EXPECT_EQ(popUpText(hud->getPopUp()), LocalizationManager::getStringForKey(c.key));

        // 0.3 s of growing in, the stay, then 0.1 s of shrinking.
        seconds(0.3f + c.seconds - 0.05f);
        // Just before the shrinking starts. For the heart shot that is 0.3 + 1 - 0.05 = 1.25 s,
        // with the shrinking due from 1.3 s to 1.4 s; the next wait ends at 1.45 s, when the popup
        // must be gone.
        EXPECT_TRUE(hud->getPopUp()->isVisible()) << c.key;
        EXPECT_FLOAT_EQ(hud->getPopUp()->getScale(), 1) << c.key;
        EXPECT_TRUE(play->isPopupActive() || c.asksForDone) << c.key;
        seconds(0.2f);
        EXPECT_FALSE(hud->getPopUp()->isVisible()) << c.key;
        EXPECT_EQ(done.times, c.asksForDone ? 1 : 0) << c.key;
        // The runaway message answers with its done event instead, and nothing is asked here of
        // the flag in that case.
        if (!c.asksForDone) {
            EXPECT_FALSE(play->isPopupActive()) << c.key;
        }
        EXPECT_EQ(inState(GamePostRound::instance()), c.endsTheRun) << c.key;
        // Listeners go before the screen does, so nothing registered in this pass hears the events
        // of the next one.
        ObserverManager::clearListeners();
        director()->reset();
    }
}

TEST_F(HUDTest, WithoutAPlayScreenEveryMessageEndsAsTheRunawayDoes) {
    showPlay();
    EventCounter done(kEventPopupDone);
    // The head shot lasts 0.3 + 1 + 0.1 = 1.4 s, so after 2 s its end has passed. The runaway
    // below needs 3.4 s and gets 4.
    hud->showPopUp(PlayOverlay::kPopUpHeadShot, nullptr);
    seconds(2);
    EXPECT_EQ(done.times, 0);  // only the runaway message asks for its done event
    hud->showPopUp(PlayOverlay::kPopUpRunaway, nullptr);
    seconds(4);
    EXPECT_EQ(done.times, 1);

    // A value outside the table: nothing to read, nothing paid, gone at once.
    const uint32_t score = GameData::getScore();
    hud->showPopUp(42, play);
    EXPECT_EQ(popUpText(hud->getPopUp()), "");
    // Enough for 0.3 s of growing and 0.1 s of shrinking, but not for a stay of even the shortest
    // message, which is 1 s.
    seconds(0.5f);
    EXPECT_FALSE(hud->getPopUp()->isVisible());
    EXPECT_EQ(GameData::getScore(), score);
}

TEST_F(HUDTest, TheMeterCoverShrinksWithThePowerButNeverToNothing) {
    showPlay();
    QvSprite* cover = hud->getMeterCover();
    // Taken before the first fillMeter(), while the cover still has its whole height; every later
    // height is measured against it.
    const float full = cover->getTextureRect().size.height;
    ASSERT_GT(full, 0);
    // The second number is the share of the height still covered: 1 - fraction, but at least
    // 0.0001. A power of 0.5 leaves half, and 1.5 would give -0.5 and is held at 0.0001.
    const std::pair<float, float> cases[] = {{0, 1}, {0.5f, 0.5f}, {1, 0.0001f}, {1.5f, 0.0001f}};
    for (const auto& [fraction, covered] : cases) {
        hud->fillMeter(fraction);
        EXPECT_FLOAT_EQ(cover->getTextureRect().size.height, full * covered) << fraction;
        EXPECT_GT(cover->getContentSize().height, 0) << fraction;
    }
    hud->resetMeter();
    EXPECT_FLOAT_EQ(cover->getTextureRect().size.height, full);
    // The cover hangs from the top of the body.
    EXPECT_EQ(cover->getAnchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_FLOAT_EQ(cover->getPosition().y, hud->getMeterBody()->getContentSize().height);
}

TEST_F(HUDTest, TheMeterHidesAtTheFarDistance) {
    showPlay();
    seconds(0.5f);
    EXPECT_EQ(hud->getMeterBody()->getPosition(), hud->getMeterShownPosition());
    GameData::exPosition() = kExPositionFar;
    // The call asks for the meter to be shown, but the far distance wins and it ends at its hidden
    // place.
    hud->showMeter(true);
    seconds(0.5f);
    EXPECT_EQ(hud->getMeterBody()->getPosition(), hud->getMeterHiddenPosition());
}

TEST_F(HUDTest, ResumeTappedTwiceResumesOnce) {
    showPlay();
    // Pausing and resuming send this same event, so the count rises by one for each of them.
    EventCounter pauses(kEventPauseGame);
    ASSERT_TRUE(GameKeys::press(kKeyPause));
    EXPECT_TRUE(inState(GamePause::instance()));
    EXPECT_TRUE(hud->isPaused());
    EXPECT_TRUE(hud->getPauseShade()->isVisible());
    EXPECT_TRUE(hud->getPauseTitle()->isVisible());
    EXPECT_FALSE(hud->getPanMenu()->isEnabled());
    seconds(0.4f);
    EXPECT_EQ(hud->getPausePanel()->getPosition(), hud->getPanelShownPosition());

    // The resume button's middle, on the screen.
    engine::Node* resume = hud->getPauseMenu()->getChildren()[2].get();
    const engine::Vec2 at = centreOf(resume);
    tap(at);
    // Nothing is waited for between the taps, so the second cannot rely on the panel having slid
    // away; the first tap itself has to stop further ones.
    tap(at);
    EXPECT_EQ(pauses.times, 2);  // the key's pause, then one resume
    EXPECT_TRUE(inState(GameResume::instance()));
    EXPECT_FALSE(hud->isPaused());
    seconds(0.4f);
    EXPECT_EQ(hud->getPausePanel()->getPosition(), hud->getPanelHiddenPosition());
    // The play screen enables the panel again with the next pause, by Escape this time.
    EXPECT_TRUE(GameKeys::press(kKeyBack));
    EXPECT_TRUE(hud->getPauseMenu()->isEnabled());
    EXPECT_TRUE(GameKeys::press(kKeyBack));
    // The pause key, the resume tap, and Escape twice, once to pause and once to resume.
    EXPECT_EQ(pauses.times, 4);
}

TEST_F(HUDTest, APausedPopupFinishesAfterTheGameResumes) {
    showPlay();
    hud->showPopUp(PlayOverlay::kPopUpHeadShot, play);
    seconds(0.5f);
    GameKeys::press(kKeyPause);
    // Far longer than the popup's whole 1.4 s, of which 0.5 s have run. It must stand still under
    // the pause and use up the remaining 0.9 s in the second after resuming.
    seconds(5);
    EXPECT_TRUE(hud->getPopUp()->isVisible());
    GameKeys::press(kKeyBack);
    seconds(1);
    EXPECT_FALSE(hud->getPopUp()->isVisible());
}

TEST_F(HUDTest, RestartAndMainMenuLeaveThePauseAsTheySay) {
    showPlay();
    EventCounter resets(kEventResetGame);
    // A weapon and a score that differ from those of a new round, so that the restart has
    // something visible to put back.
    GameData::weapon() = kWeaponBomb;
    GameData::setScore(40);
    GameKeys::press(kKeyPause);
    seconds(0.4f);  // the panel slides in
    tap(centreOf(hud->getPauseMenu()->getChildren()[1].get()));
    EXPECT_EQ(resets.times, 1);
    EXPECT_EQ(GameData::weapon(), kWeaponArrow);
    EXPECT_EQ(GameData::getScore(), 0u);
    EXPECT_TRUE(GameData::willRemoveBalloonTarget());
    EXPECT_FALSE(inState(GamePause::instance()));

    GameKeys::press(kKeyPause);
    seconds(0.4f);
    // Forgets the sounds so far, so the single title music counted below can only come from the
    // main menu button.
    engine::AudioEngine::getInstance()->clearRecord();
    tap(centreOf(hud->getPauseMenu()->getChildren()[0].get()));
    // The new scene is looked for only after the director has taken a step; no game time needs to
    // pass for it.
    director()->step(0);
    EXPECT_NE(director()->getRunningScene()->getChildByTag(TitleScene::kTag), nullptr);
    EXPECT_EQ(audioCount(engine::AudioRequestKind::Music, AudioManager::kTitleMusic), 1u);
}

TEST_F(HUDTest, QueuedAchievementsShowOneAfterAnotherHoldingTheGame) {
    showPlay();
    // Ten hits and then ten misses unlock one achievement each, which queues two messages. The
    // miss, reported last, is shown first.
    for (int i = 0; i < 10; ++i) AchievementManager::UpdateAchievements(kAchievementHit1, 1);
    for (int i = 0; i < 10; ++i) AchievementManager::UpdateAchievements(kAchievementMiss1, 1);
    ASSERT_EQ(AchievementManager::popupMessages().size(), 2u);
    hud->checkAchievements();
    QvSprite* popUp = hud->getAchievementPopUp();
    const std::string first = popUpText(popUp);
    EXPECT_NE(first.find(LocalizationManager::getStringForKey("ach03_miss1_name")),
              std::string::npos);
    seconds(0.4f);
    // While a popup is up the round is held in the attacking state, though nothing has been
    // thrown.
    EXPECT_TRUE(inState(GameAttacking::instance()));
    // By 0.4 + 2.05 = 2.45 s the first message has ended. Both use the same popup sprite, so only
    // the text tells them apart.
    seconds(2.05f);
    // The first is gone and the game resumed; the second follows at once.
    const std::string second = popUpText(popUp);
    EXPECT_NE(second, first);
    EXPECT_NE(second.find(LocalizationManager::getStringForKey("ach00_hit1_name")),
              std::string::npos);
    seconds(0.4f);
    EXPECT_TRUE(inState(GameAttacking::instance()));
    seconds(2.1f);
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_TRUE(inState(GameResume::instance()));
    EXPECT_TRUE(AchievementManager::popupMessages().empty());
}

// An achievement popup holds a round that waits for a throw, and only that: its end gives back
// the wait it took, or the one the camera's return asked for meanwhile, and nothing else.
TEST_F(HUDTest, AnAchievementPopupHoldsOnlyARoundThatWaitsAndGivesBackWhatItTook) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can capture nothing and get the
        // play screen as an argument.
        void (*before)(GameScene&);
        bool cameraReturnsUnderIt;
        const State<GameScene>* after;
        bool storeAfter;
        bool pauseAfter;
    };
    // In the first case the popup takes the wait itself and gives it back. In the second the round
    // is already attacking, and the resume asked for under the popup has to be kept until it ends.
    // In the third nobody asks, so the attack goes on with the store shut. In the last the
    // finished run stays finished, with store and pause both off.
    const Case cases[] = {
        {"waiting for a throw", [](GameScene&) {}, false, GameResume::instance(), true, true},
        {"the camera comes back under it",
         [](GameScene& p) { p.getStateMachine()->changeState(GameAttacking::instance()); }, true,
         GameResume::instance(), true, true},
        {"a projectile in flight",
         [](GameScene& p) { p.getStateMachine()->changeState(GameAttacking::instance()); }, false,
         GameAttacking::instance(), false, true},
        {"the run is over", [](GameScene& p) { p.changeStateToPostGame(); }, false,
         GamePostRound::instance(), false, false},
    };
    const engine::Vec2 onThrower{200, 380};
    auto* touches = director()->getTouchDispatcher();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showPlay();
        seconds(0.5f);
        c.before(*play);
        hud->showAchievementPopUp("x");
        seconds(1);
        // Comes one second into the popup, which must put the resume off: the check after the
        // touch still finds the game not resumed.
        if (c.cameraReturnsUnderIt) play->onResumeReady();
        // A touch on the thrower would start aiming in a waiting round. It is ended again so that
        // no finger stays down for the next case.
        touches->touchesBegan({{0, onThrower}});
        EXPECT_FALSE(play->isAiming());
        touches->touchesEnded({{0, onThrower}});
        EXPECT_FALSE(inState(GameResume::instance()));
        seconds(1.5f);  // the popup has shrunk away
        ASSERT_FALSE(hud->getAchievementPopUp()->isVisible());
        EXPECT_TRUE(inState(c.after));
        EXPECT_EQ(menu->getBarMenu()->isEnabled(), c.storeAfter);
        EXPECT_EQ(hud->isPauseEnabled(), c.pauseAfter);
        ObserverManager::clearListeners();
        director()->reset();
    }
}

// Every unlock message of the shipped catalogue, in English and Spanish, on every layout: its
// lines stay inside the plaque's trim, and the popup inside the window.
TEST_F(HUDTest, EveryUnlockMessageFitsInsideTheAchievementPopup) {
    constexpr float kTrimX = 56, kTrimY = 14;  // where the plaque's picture keeps plain
    const std::pair<float, float> layouts[] = {{1024, 768}, {480, 320}, {568, 320}};
    for (const auto& [width, height] : layouts) {
        useLayout(width, height);
        showPlay();
        QvSprite* popUp = hud->getAchievementPopUp();
        const engine::Size whole = popUp->getContentSize();
        // The position is the popup's middle, so half its scaled height is added to find the top
        // edge, the only edge compared with the window.
        EXPECT_LE(popUp->getPositionY() + whole.height / 2 * g_contentScaleFactor, height);
        for (int language : {kLanguageEnglish, kLanguageSpanish}) {
            LocalizationManager::setLocalization(language);
            // Starts the game data afresh so that the same achievements can unlock again in the
            // second language. The queue is emptied as well, leaving only messages of the current
            // language.
            GameData::initGameData();
            AchievementManager::popupMessages().clear();
            // entryOf() gives null past the last achievement, which ends the loop. Each one gets
            // its full amount in a single update and so unlocks at once.
            for (int a = 0; const PropertyMap* entry = AchievementManager::entryOf(a); ++a)
                AchievementManager::UpdateAchievements(a, std::atoi(entry->at("amount").c_str()));
            ASSERT_FALSE(AchievementManager::popupMessages().empty());
            for (const std::string& message : AchievementManager::popupMessages()) {
                hud->showAchievementPopUp(message);
                // The lines as the popup's label wraps them, measured at their own height.
                const auto* label = dynamic_cast<QvLabelTTF*>(popUp->getChildren()[0].get());
                ASSERT_NE(label, nullptr);
                auto lines = QvLabelTTF::create(message, label->getFontName(), label->getFontSize(),
                                                {label->getDimensions().width, 0},
                                                QvLabelTTF::HAlign::Center);
                ASSERT_NE(lines, nullptr);
                // The trim counts on both sides, 112 off the width and 28 off the height. The
                // width tested is the one the label wraps at, not that of its longest line.
                EXPECT_LE(label->getDimensions().width, whole.width - 2 * kTrimX) << message;
                EXPECT_LE(lines->getContentSize().height, whole.height - 2 * kTrimY) << message;
            }
        }
        director()->reset();
    }
}

TEST_F(HUDTest, HostCreditsAreSavedAtOnce) {
    showPlay();
    EventCounter coins(kEventCoinsChanged);
    const uint32_t before = GameData::coin();
    hud->addCoins(25);
    EXPECT_EQ(GameData::coin(), before + 25);
    EXPECT_EQ(coins.times, 1);
    // Read from the saved store rather than from GameData, with no call to save in between.
    EXPECT_EQ(store().getIntegerForKey("coins"), static_cast<int>(before + 25));
}

TEST_F(HUDTest, PanButtonsWaitForTheExToStandAway) {
    showPlay();
    const engine::Vec2 right = centreOf(hud->getPanMenu()->getChildByTag(HUD::kPanRightTag));
    hud->showPan(true);
    // The ex still stands where a new screen puts it, so this tap must not move the camera. The
    // same tap works once the distance is the middle one.
    tap(right);
    seconds(0.6f);
    EXPECT_TRUE(play->isCameraAtPlayer());
    GameData::exPosition() = kExPositionMiddle;
    tap(right);
    seconds(0.6f);
    EXPECT_FALSE(play->isCameraAtPlayer());
    // The camera pans by moving the whole scene, so looking to the right shifts it to negative x.
    EXPECT_LT(play->getPosition().x, 0);
}

TEST_F(HUDTest, PhonePanButtonsLandInTheLowerCorners) {
    const std::pair<float, float> layouts[] = {{480, 320}, {568, 320}};
    for (const auto& [width, height] : layouts) {
        useLayout(width, height);
        showPlay();
        for (int tag : {HUD::kPanLeftTag, HUD::kPanRightTag}) {
            engine::Node* item = hud->getPanMenu()->getChildByTag(tag);
            // Two opposite corners are converted from the button's own space, so its anchor and
            // every parent's offset and scale are counted in.
            const engine::Vec2 lower = item->convertToWorldSpace({0, 0});
            const engine::Size s = item->getContentSize();
            const engine::Vec2 upper = item->convertToWorldSpace({s.width, s.height});
            EXPECT_GE(lower.x, 0) << width << " " << tag;
            EXPECT_LE(upper.x, width) << width << " " << tag;
            EXPECT_GE(lower.y, 0) << width << " " << tag;
            EXPECT_LT(upper.y, height / 4) << width << " " << tag;
            // True only if the whole button lies left of the middle, at 480 wide with its right
            // edge below 240. The right button need only reach past the middle.
            const bool leftHalf = upper.x < width / 2;
            EXPECT_EQ(leftHalf, tag == HUD::kPanLeftTag);
        }
        director()->reset();
    }
}

TEST_F(HUDTest, TheRetryBoardShowsTheRoundAndTheBest) {
    struct Case {
        int language;
        float captionScale;
    };
    for (const Case c : {Case{kLanguageEnglish, 1}, Case{kLanguageSpanish, 0.4f}}) {
        // Set before the screen and the board are built, since their labels take their texts then.
        LocalizationManager::setLocalization(c.language);
        showPlay();
        GameData::setScore(12);
        engine::RefPtr<engine::Node> overlay = engine::Node::create();
        hud->buildRetryOverlay(*overlay);
        ASSERT_EQ(overlay->getChildrenCount(), 1u);
        engine::Node* board = overlay->getChildren()[0].get();
        // The places matter below: the retry menu is child 0, the score's icon child 3 and the
        // best's icon child 4.
        ASSERT_EQ(board->getChildrenCount(), 5u);
        auto* retryMenu = dynamic_cast<engine::Menu*>(board->getChildren()[0].get());
        ASSERT_NE(retryMenu, nullptr);
        engine::Node* retry = retryMenu->getChildren()[0].get();
        QvLabelTTF* caption = nullptr;
        for (const auto& child : retry->getChildren())
            if (auto* label = dynamic_cast<QvLabelTTF*>(child.get())) caption = label;
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), LocalizationManager::getStringForKey("retry"));
        EXPECT_FLOAT_EQ(caption->getScale(), c.captionScale);

        // Score, then best, each in the tab of its icon; "best" hangs on the second tab.
        auto tabLabels = [](engine::Node* icon) {
            // The texts keep the order of the tab's children, so comparing the lists checks the
            // order as well as the words.
            std::vector<std::string> texts;
            for (const auto& child : icon->getChildren()[0]->getChildren())
                if (auto* label = dynamic_cast<QvLabelTTF*>(child.get()))
                    texts.push_back(label->getString());
            return texts;
        };
        EXPECT_EQ(tabLabels(board->getChildren()[3].get()), std::vector<std::string>{"12"});
        const std::vector<std::string> best = {
            std::to_string(GameData::getWeaponHighScore(GameData::weapon())),
            LocalizationManager::getStringForKey("best")};
        EXPECT_EQ(tabLabels(board->getChildren()[4].get()), best);

        EventCounter resets(kEventResetGame);
        // The board was read on its own until now; a tap can reach the button only once it is in
        // the running scene. The RefPtr keeps the overlay alive in between.
        overlay->removeFromParent();
        director()->getRunningScene()->addChild(overlay.get(), 3);
        const engine::Vec2 at = centreOf(retry);
        tap(at);
        // The second tap finds the board already used and must not reset the game again.
        tap(at);
        EXPECT_EQ(resets.times, 1);
        ObserverManager::clearListeners();
        director()->reset();
    }
}

}  // namespace
