// The play screen on the game's built resources, with an overlay that records what it is asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Constants.h"
#include "App/HostClasses.h"
#include "App/ObserverManager.h"
#include "App/Utilities.h"
#include "Classes/Gameplay/Play/PlayScreenFixture.h"
#include "Data/GameData.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Ex/ExStates.h"
#include "Gameplay/Faces/PlayOverlay.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Projectiles/ProjectileWeapon.h"
#include "Gameplay/Thrower/Player.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/ProgressStore.h"

namespace {

// Notes only what the tests ask about: messages shown, pause changes and retry overlays built. The
// other requests are accepted and ignored. Both questions about the store are answered from
// dropDownShowing, so a test opens the store by setting that flag.
class RecordingOverlay : public engine::Node, public PlayOverlay {
public:
    engine::Node& overlayNode() override { return *this; }
    void setScaleChildren(float) override {}
    void enableDropDown(bool) override {}
    void enablePause(bool) override {}
    void enablePauseMenu(bool) override {}
    void pauseGame(bool paused) override { pauses.push_back(paused); }
    bool coversPlay() const override { return dropDownShowing; }
    void showPan(bool) override {}
    bool isPanButtonsVissible() const override { return false; }
    void showMeter(bool) override {}
    void fillMeter(float) override {}
    void resetMeter() override {}
    void showDropDown() override {}
    bool dropDownIsShowing() const override { return dropDownShowing; }
    void showPopUp(int message, PlayControls*) override { popups.push_back(message); }
    void stopPopUp() override {}
    void unschedulePopupActions() override {}
    void buildRetryOverlay(engine::Node&) override { ++retryOverlays; }

    std::vector<int> popups;
    std::vector<bool> pauses;
    int retryOverlays = 0;
    bool dropDownShowing = false;
};

// Each test starts with a play screen already built, and may call build() again for a fresh one,
// as the table tests do for every row.
class GameSceneTest : public PlayScreenFixture {
protected:
    GameSceneTest() {
        // The factory has to be in place before build(), because the screen takes its overlay from
        // it while it is being made. Each call makes a new overlay, so its records start empty.
        PlayOverlay::setFactory([](PlayControls&) { return engine::makeRef<RecordingOverlay>(); });
        build();
    }
    ~GameSceneTest() override {
        // The director lets go of its scenes first; the factory is static and would otherwise hand
        // recording overlays to later tests.
        director()->reset();
        PlayOverlay::setFactory({});
    }

    // Hides the base version and looks the overlay up again, since the pointer to the previous
    // screen's overlay is no longer valid for the new one. The cast leaves null when a plain node
    // holds the slot.
    void build() {
        PlayScreenFixture::build();
        overlay = dynamic_cast<RecordingOverlay*>(screen->getChildByTag(PlayOverlay::kTag));
    }
    // States are shared single instances, so being in a state is a question of which instance is
    // current.
    bool inState(State<GameScene>* state) const {
        return play->getStateMachine()->isInState(state);
    }
    // A point on the thrower, where aiming starts.
    static engine::Vec2 onThrower() { return {200, 380}; }

    RecordingOverlay* overlay = nullptr;
};

TEST_F(GameSceneTest, TheScreenHoldsThePlayLayerAndTheOverlaySlot) {
    ASSERT_NE(play, nullptr);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getZOrder(), PlayOverlay::kZOrder);
    EXPECT_EQ(play->getContentSize().width, 2048);
    EXPECT_TRUE(inState(GameResume::instance()));
    // The thrower stands at 184.32 by 215.04 on the tablet layout; the same 184.32 is the pivot
    // the power is measured from in the arrow test below.
    EXPECT_EQ(play->getPlayer()->getPosition(), engine::Vec2(0.18f * 1024, 0.28f * 768));

    // Without an overlay installed a plain node holds the slot and the round still runs.
    PlayOverlay::setFactory({});
    build();
    EXPECT_EQ(overlay, nullptr);
    ASSERT_NE(screen->getChildByTag(PlayOverlay::kTag), nullptr);
    down(onThrower());
    EXPECT_TRUE(play->isAiming());
}

// Dirties the place, the distance and the weapon in both the global data and the screen, so that
// only a real reset on the next build can bring the defaults back.
TEST_F(GameSceneTest, LeavingAndBuildingAgainStartsInTheCoffeeShopNearWithTheArrow) {
    GameData::scene() = kSceneOffice;
    play->changeBackground(kSceneOffice);
    GameData::exPosition() = kExPositionFar;
    GameData::weapon() = kWeaponBomb;
    play->setWeapon(kWeaponBomb);
    director()->replaceScene(engine::Scene::create().get());  // left for the menus
    // The replacement takes effect on the director's next step, so the old screen is left only
    // here.
    director()->step(0);
    // A left screen that still listened would react to the next round's hits as well.
    EXPECT_EQ(ObserverManager::listenerCount(kEventExHit), 0u);
    build();
    EXPECT_EQ(GameData::scene(), kSceneCoffeeShop);
    EXPECT_EQ(GameData::exPosition(), kExPositionNear);
    ASSERT_NE(play->getPlayer()->getWeapon(), nullptr);
    EXPECT_EQ(play->getPlayer()->getWeapon()->getWeaponType(), kWeaponArrow);
    EXPECT_EQ(play->getEx()->getPosition(), Utilities::generateExPosition(kExPositionNear));
    const auto& record = engine::AudioEngine::getInstance()->record();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back().file, "Coffee_Shop.mp3");
}

TEST_F(GameSceneTest, EachSceneHasItsPictureMusicAndPosters) {
    struct Case {
        int scene;
        const char* music;
        size_t posters;
    } cases[] = {
        {kSceneCoffeeShop, "Coffee_Shop.mp3", 2}, {kSceneOffice, "Office.mp3", 3},
        {kSceneApartment, "Office.mp3", 1},       {kScenePark, "Office.mp3", 1},
        {kSceneInferno, "Inferno.mp3", 0},
    };
    auto& audio = *engine::AudioEngine::getInstance();
    for (const Case& c : cases) {
        // Clearing the record before each change makes the size of one below mean exactly one
        // piece of music per change.
        audio.clearRecord();
        play->changeBackground(c.scene);
        ASSERT_EQ(audio.record().size(), 1u) << c.scene;
        EXPECT_EQ(audio.record().back().file, c.music) << c.scene;
        EXPECT_TRUE(audio.record().back().loop);
        EXPECT_EQ(play->getPosterMenu()->getChildren().size(), c.posters) << c.scene;
    }
    audio.clearRecord();
    // A number that belongs to no scene must start no music and leave no posters.
    play->changeBackground(99);
    EXPECT_TRUE(audio.record().empty());
    EXPECT_TRUE(play->getPosterMenu()->getChildren().empty());
}

TEST_F(GameSceneTest, APosterAsksTheHostForItsGamesPageUnlessTheStoreIsOpen) {
    std::vector<int32_t> asked;
    auto* bridge = engine::HostBridge::getInstance();
    // The signature describes a method that takes one int and returns nothing, which is the shape
    // of the lambda that collects the links.
    bridge->registerStaticMethod(HostClasses::kMain, "openProductLink", "(I)V",
                                 [&asked](int32_t link) { asked.push_back(link); });
    // The height is measured from the top and turned over for a y that grows upwards: 768 - 345 =
    // 423, so the tap lands at 715 by 423.
    const engine::Vec2 puddleHop{640 + 75, 768 - (240 + 105)};
    tap(puddleHop);
    EXPECT_EQ(asked, std::vector<int32_t>{14});
    EXPECT_FALSE(play->isAiming());
    overlay->dropDownShowing = true;
    tap(puddleHop);
    // The count stays at one, so the second tap asked for nothing while the store was open.
    EXPECT_EQ(asked.size(), 1u);
    // The bridge outlives this test and the lambda refers to a local vector, so it must be
    // unregistered before that vector goes.
    bridge->unregisterStaticMethod(HostClasses::kMain, "openProductLink", "(I)V");
}

// Every row changes one condition of a fresh screen and then touches the same point on the
// thrower, so a refusal can only come from that condition.
TEST_F(GameSceneTest, AimingIsRefusedUntilTheRoundWaitsForAThrow) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // screen as an argument, as a new one is built for each row.
        void (*setUp)(GameScene&);
        bool aims;
    } cases[] = {
        {"waiting for a throw", [](GameScene&) {}, true},
        {"the ex is not idle",
         [](GameScene& p) { p.getEx()->getStateMachine()->changeState(ExRevive::instance()); },
         false},
        {"the body-part card is up", [](GameScene& p) { p.showTargetBodyPart(); }, false},
        {"the view is away", [](GameScene& p) { p.exView(); }, false},
        {"a projectile is flying",
         [](GameScene& p) { p.getStateMachine()->changeState(GameAttacking::instance()); }, false},
    };
    for (const Case& c : cases) {
        build();
        c.setUp(*play);
        // Asked before the touch goes down, since it has to predict what that touch will do; the
        // check after it confirms that both agree.
        EXPECT_EQ(play->wouldStartAimingAt(onThrower()), c.aims) << c.name;
        down(onThrower());
        EXPECT_EQ(play->isAiming(), c.aims) << c.name;
        // Ends the touch so that none is still held when the next row builds its screen.
        up(onThrower());
    }
    build();
    EXPECT_FALSE(play->wouldStartAimingAt({600, 380}));
    down({600, 380});  // off the thrower: never aims, even dragged onto him
    move(onThrower());
    EXPECT_FALSE(play->isAiming());
}

TEST_F(GameSceneTest, ReleasingAnAimedArrowThrowsIt) {
    down(onThrower());
    move({130, 400});
    // With the numbers filled in this is 67 - 43.62 - 22, about 1.38 degrees up, and the power on
    // the next line is 0.5432.
    EXPECT_NEAR(play->getAimAngle(), 67 - 400 / (0.8f * 768) * 67 - 22, 1e-4);
    EXPECT_NEAR(play->getPlayer()->getPower(), (184.32f - 130) / 100, 1e-4);
    // A leftover message is planted so that the check for -1 below shows the release clearing it.
    play->setPendingPopup(3);
    up({130, 400});
    EXPECT_FALSE(play->isAiming());
    EXPECT_EQ(play->getPendingPopup(), -1);
    EXPECT_TRUE(inState(GameAttacking::instance()));
    EXPECT_TRUE(play->getPlayer()->isAttacking());
    EXPECT_EQ(GameData::achievements()[7], 1);
}

// At near or middle distance the third hit in a row moves the ex one step away and starts the
// streak again at 0. At far there is no further step, so the streak is kept and he revives,
// whether it stands at 3 or 5.
TEST_F(GameSceneTest, TheThirdHitNearOrMiddleRunsFartherAndFarHitsRevive) {
    struct Case {
        int position, streak;
        State<Ex>* next;
        int positionAfter, streakAfter;
    } cases[] = {
        {kExPositionNear, 3, ExTeleport::instance(), kExPositionMiddle, 0},
        {kExPositionMiddle, 3, ExTeleport::instance(), kExPositionFar, 0},
        {kExPositionNear, 2, ExRevive::instance(), kExPositionNear, 2},
        {kExPositionFar, 3, ExRevive::instance(), kExPositionFar, 3},
        {kExPositionFar, 5, ExRevive::instance(), kExPositionFar, 5},
    };
    for (const Case& c : cases) {
        build();
        // Position and streak are set after build(), because building puts the ex back to near.
        GameData::exPosition() = c.position;
        GameData::hitStreak() = c.streak;
        play->onHitTextDone();
        EXPECT_TRUE(play->getEx()->getStateMachine()->isInState(c.next)) << c.position << c.streak;
        EXPECT_EQ(GameData::exPosition(), c.positionAfter);
        EXPECT_EQ(GameData::hitStreak(), c.streakAfter);
        // The camera has to follow only when the ex runs to a new place; a revival happens where
        // he stands.
        EXPECT_EQ(play->willFollowCamera(), c.next == ExTeleport::instance());
    }
}

// Sends the hit event by hand, without a flight, so the effects seen here come from the play
// screen's own handling of it.
TEST_F(GameSceneTest, AHitScoresCountsAndShowsItsMessage) {
    GameData::coin() = 300;
    play->setPendingPopup(PlayOverlay::kPopUpHeadShot);
    ObserverManager::processEvent(kEventExHit, nullptr);
    EXPECT_EQ(GameData::getScore(), 1u);  // the head shot's 10 comes with its message
    EXPECT_EQ(GameData::coin(), 301u);
    EXPECT_EQ(GameData::hitStreak(), 1);
    EXPECT_EQ(overlay->popups, std::vector<int>{PlayOverlay::kPopUpHeadShot});
    EXPECT_TRUE(play->isPopupActive());
    EXPECT_TRUE(play->getEx()->getStateMachine()->isInState(ExDeath::instance()));
    EXPECT_EQ(GameData::achievements()[0], 1);
    // Exactly one listener must wait for the end of the death animation; a second would handle the
    // same ending twice.
    EXPECT_EQ(ObserverManager::listenerCount(kEventExDeathAnimDone), 1u);
    engine::ProgressStore* store = engine::ProgressStore::getInstance();
    // The fallback of -1 tells a missing entry apart from a stored one, so 301 proves that the
    // coins were written.
    EXPECT_EQ(store->getIntegerForKey("coins", -1), 301);
}

// The event carries no argument, so no part is reported. That matches a request for none, while a
// request for the heart or the leg counts as a miss and shows the message for that part.
TEST_F(GameSceneTest, AtTheFarDistanceTheWrongPartEndsTheRun) {
    struct Case {
        const char* name;
        int target;
        std::vector<int> popups;
    } cases[] = {
        // The ex reports no part here: asked for none, that is the right one.
        {"no part asked for", kHitNone, {}},
        {"the heart asked for", kHitHeart, {PlayOverlay::kPopUpMissTorso}},
        {"the leg asked for", kHitLeg, {PlayOverlay::kPopUpMissLeg}},
    };
    for (const Case& c : cases) {
        build();
        GameData::exPosition() = kExPositionFar;
        // Distance and target are set only after build(), so the new screen's own start values
        // cannot replace them.
        GameData::targetPart() = c.target;
        ObserverManager::processEvent(kEventExHit, nullptr);
        EXPECT_EQ(overlay->popups, c.popups) << c.name;
        EXPECT_EQ(play->isPopupActive(), !c.popups.empty()) << c.name;
    }
}

// One event serves for both pausing and resuming. The first sending pauses and the second returns
// to the state held before, whichever it was; after the run both are ignored, so the overlay hears
// nothing.
TEST_F(GameSceneTest, PausingIsIgnoredAfterTheRunAndResumesTheStateItInterrupted) {
    struct Case {
        State<GameScene>* before;
        bool pauses;
    } cases[] = {
        {GameResume::instance(), true},
        {GameAttacking::instance(), true},
        {GameCameraFollowExTeleport::instance(), true},
        {GamePostRound::instance(), false},
    };
    for (const Case& c : cases) {
        build();
        play->getStateMachine()->changeState(c.before);
        ObserverManager::processEvent(kEventPauseGame, nullptr);
        EXPECT_EQ(inState(GamePause::instance()), c.pauses);
        ObserverManager::processEvent(kEventPauseGame, nullptr);
        EXPECT_TRUE(inState(c.before));
        const std::vector<bool> expected =
            c.pauses ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(overlay->pauses, expected);
    }
}

// The pull is dropped by the pause itself, so the finger lifted afterwards must neither throw nor
// disturb the pause.
TEST_F(GameSceneTest, APullHeldWhenTheGamePausesIsLetGoWithoutAThrow) {
    down(onThrower());
    move({130, 400});
    ObserverManager::processEvent(kEventPauseGame, nullptr);
    up({130, 400});  // behind the pause panel
    EXPECT_TRUE(inState(GamePause::instance()));
    EXPECT_FALSE(play->isAiming());
    EXPECT_FALSE(play->getPlayer()->isAttacking());
    EXPECT_TRUE(play->getPlayer()->isIdling());
    ObserverManager::processEvent(kEventPauseGame, nullptr);
    EXPECT_TRUE(inState(GameResume::instance()));
    down(onThrower());  // and the next pull throws as ever
    move({130, 400});
    up({130, 400});
    EXPECT_TRUE(inState(GameAttacking::instance()));
    EXPECT_TRUE(play->getPlayer()->isAttacking());
}

// Unlike the pause event this call must not toggle: a round that is already paused stays paused,
// and a finished one is left alone.
TEST_F(GameSceneTest, ComingBackToTheForegroundPausesARunningRoundOnce) {
    struct Case {
        State<GameScene>* before;
        State<GameScene>* after;
    } cases[] = {
        {GameResume::instance(), GamePause::instance()},
        {GameAttacking::instance(), GamePause::instance()},
        {GamePause::instance(), GamePause::instance()},
        {GamePostRound::instance(), GamePostRound::instance()},
    };
    for (const Case& c : cases) {
        build();
        play->getStateMachine()->changeState(c.before);
        play->onReturnToForeground();
        EXPECT_TRUE(inState(c.after));
    }
}

TEST_F(GameSceneTest, AMissEndsTheRunWithTheRetryOverlay) {
    down(onThrower());
    move({130, 400});
    up({130, 400});
    // Reports the miss directly, so the test does not depend on the arrow's flight.
    ObserverManager::processEvent(kEventOutOfBounds, nullptr);
    EXPECT_TRUE(inState(GamePostRound::instance()));
    EXPECT_FALSE(play->getPlayer()->isAttacking());
    // The overlay does not have to be there at the moment of the miss; it is checked once 3.1
    // seconds have been run.
    run(3.1f);
    EXPECT_EQ(overlay->retryOverlays, 1);
    EXPECT_TRUE(play->isOverlayShowing());
    // The overlay layer hangs on the screen and not on the play layer, so it does not move along
    // when the view scrolls.
    EXPECT_EQ(play->getOverlayLayer()->getParent(), screen.get());

    // The retry button's reset takes the overlay away and the view back at once.
    ObserverManager::processEvent(kEventResetGame, nullptr);
    EXPECT_FALSE(play->isOverlayShowing());
    EXPECT_EQ(play->getOverlayLayer()->getParent(), nullptr);
    EXPECT_TRUE(inState(GameResume::instance()));
    EXPECT_EQ(GameData::getScore(), 0u);
}

TEST_F(GameSceneTest, TheBodyPartCardGoesWithTheNextTouch) {
    GameData::exPosition() = kExPositionFar;
    // Resetting the view at the far distance chooses the body part to hit and puts up its card, so
    // the distance must be set first.
    play->resetView();
    EXPECT_TRUE(play->isTargetHintShowing());
    EXPECT_NE(GameData::targetPart(), kHitNone);
    ASSERT_NE(play->getShadeLayer()->getParent(), nullptr);
    EXPECT_EQ(play->getShadeLayer()->getChildren().size(), 1u);
    // The point lies away from the thrower, so it is the touch alone that takes the card down, not
    // the start of an aim.
    tap({600, 600});
    EXPECT_FALSE(play->isTargetHintShowing());
    EXPECT_EQ(play->getShadeLayer()->getParent(), nullptr);
}

}  // namespace
