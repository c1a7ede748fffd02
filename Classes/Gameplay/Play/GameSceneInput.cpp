// The play screen's touches and camera: aiming from a touch on the thrower, the throw on
// release, the fling, and the moves between the thrower's and the ex's end.
#include "App/AudioManager.h"
#include "App/Constants.h"
#include "App/Utilities.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Faces/PlayBalloon.h"
#include "Gameplay/Faces/PlayBubble.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Faces/PlayOverlay.h"
#include "Gameplay/Play/AimInput.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Thrower/Player.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"

namespace {

constexpr float kViewEaseRate = 0.5f;
constexpr float kExViewSeconds = 0.5f;
// Releasing the arrow counts towards these achievements.
constexpr int kArrowReleaseAchievements[] = {7, 8, 9};

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

}  // namespace

void GameScene::touchesBegan(const std::vector<engine::Touch*>& touches) {
    if (stateMachine->isInState(GamePause::instance())) return;
    for (engine::Touch* touch : touches) {
        const engine::Vec2 location = touch->getLocation();
        // Recorded even for a touch the open drop-down takes, so a following drag is measured from
        // here and not from an older touch.
        touchStart = location;
        lastDragPoint = touchStart;
        if (dropDownOpen) {
            // Only a touch with y under half the window height closes the drop-down, but no touch
            // goes on to aiming while it is open.
            if (location.y < winSize().height / 2) {
                if (PlayOverlay* overlay = getOverlay()) overlay->showDropDown();
                dropDownOpen = false;
            }
            continue;
        }
        // flingView compares the release with this time and layer position to judge the fling.
        clockAtTouchStart = engine::Clock::current().seconds();
        layerAtTouchStart = getPosition();
        // trackedTouches is used only for ids 0 and 1; the check keeps further fingers from
        // indexing past them.
        if (touch->getID() == 0 || touch->getID() == 1) trackedTouches[touch->getID()] = location;
        if (canStartAiming(convertToNodeSpace(location))) startAiming(location);
        aimAngle = 0;
        lastTouch = touchStart;
    }
}

// Takes a point in the layer's own space, so the test holds when the view is scrolled. The
// thrower's touch area is relative to the aiming pivot and is shifted by it first. Both figures
// must be idle, which prevents a second throw during an animation.
bool GameScene::canStartAiming(const engine::Vec2& nodePoint) const {
    const engine::Vec2 pivot = PlayLayout::aimingPivot(g_contentScaleFactor);
    engine::Rect area = player->getTouchRect();
    area.origin = area.origin + pivot;
    return !overlayShowing && stateMachine->isInState(GameResume::instance()) &&
           !targetHintShowing && cameraAtPlayer && area.containsPoint(nodePoint) &&
           ex->isIdling() && player->isIdling();
}

void GameScene::startAiming(const engine::Vec2&) {
    player->prepareAim();
    aiming = true;
    player->applyRotation();
    // A starting pose of angle 0 and power 0.1, replaced by rotatePlayer as soon as the finger
    // moves.
    player->prepareWeapon(0, 0.1f);
}

void GameScene::touchesMoved(const std::vector<engine::Touch*>& touches) {
    for (engine::Touch* touch : touches) {
        const engine::Vec2 location = touch->getLocation();
        if (aiming) {
            rotatePlayer(location);
            continue;
        }
        // Zooming needs both slots filled; touchesEnded empties a slot when its finger lifts.
        // Under an overlay or a hint, two fingers count as a drag.
        if (!overlayShowing && !targetHintShowing && Utilities::isPointValue(trackedTouches[0]) &&
            Utilities::isPointValue(trackedTouches[1])) {
            zoomScreen(touches);
        } else {
            // Only the step since the last move is passed on: from x 100 to x 130 the view is
            // dragged by 30.
            dragScreen(location - lastDragPoint);
            lastDragPoint = location;
        }
    }
}

// The touch height sets the angle, and its x against the pivot sets the power. Weapon and meter
// get the same power, so the meter shows what will be thrown.
void GameScene::rotatePlayer(const engine::Vec2& touch) {
    aimAngle = AimInput::aimAngle(touch.y, winSize().height);
    lastTouch = touch;
    const float pivotX = PlayLayout::aimingPivot(g_contentScaleFactor).x;
    const float power = AimInput::aimPower(touch.x, pivotX, ISIPAD, g_contentScaleFactor);
    player->prepareWeapon(aimAngle, power);
    if (PlayOverlay* overlay = getOverlay()) overlay->fillMeter(power);
}

void GameScene::touchesEnded(const std::vector<engine::Touch*>& touches) {
    for (engine::Touch* touch : touches) {
        if (targetHintShowing) cleanOverlayLayer();
        if (touch->getID() == 0 || touch->getID() == 1)
            Utilities::resetPoint(trackedTouches[touch->getID()]);
        // releaseThrow clears aiming and leaves GameResume, so a second finger lifted in the same
        // batch neither throws again nor flings the view.
        if (aiming)
            releaseThrow();
        else if (stateMachine->isInState(GameResume::instance()))
            flingView(*touch);
    }
}

void GameScene::releaseThrow() {
    // Kept from before the throw, for playerView to read once the view returns.
    followedLastThrow = followCamera;
    showThoughtBubble(false);
    // Drops a popup left from an earlier throw, so showHitMessage can't show it for this one.
    pendingPopup = -1;
    player->attack();
    stateMachine->changeState(GameAttacking::instance());
    if (playerBubble) playerBubble->stopAllActions();
    if (exBubble) exBubble->stopAllActions();
    if (GameData::weapon() == kWeaponArrow) {
        AudioManager::playSoundEffect("Arrow_in_mid_flight_after_player_release.mp3");
        for (int achievement : kArrowReleaseAchievements)
            AchievementManager::UpdateAchievements(achievement, 1);
    } else {
        AudioManager::playSoundEffect("other_weapons_in_mid flight.mp3");
    }
    aiming = false;
}

// Ends aiming without a throw: the game state stays as it is and the meter is emptied.
void GameScene::cancelAim() {
    aiming = false;
    player->idle();
    if (PlayOverlay* overlay = getOverlay()) overlay->resetMeter();
}

void GameScene::flingView(const engine::Touch& touch) {
    // The layer's x when the ex's end fills the window. A window 1000 wide and a limit of 2500
    // give -1500.
    const float exEnd = winSize().width - getScreenLimit().x;
    const double seconds = engine::Clock::current().seconds() - clockAtTouchStart;
    const AimInput::Fling fling = AimInput::fling(getPosition().x - layerAtTouchStart.x, seconds,
                                                  touch.getLocation().x, exEnd);
    if (!fling.moves) return;
    runAction(engine::MoveTo::create(fling.duration, {fling.targetX, getPosition().y}));
    // canStartAiming refuses touches while this is false, so it must follow where the fling is
    // heading.
    cameraAtPlayer = fling.towardsThrower;
}

void GameScene::playerView(float delay, float duration) {
    // The scroll is skipped only if the view is already at the thrower, the ex is near and the
    // last throw wasn't followed. Play then resumes at once; otherwise onResumeReady waits for the
    // delay and the move, 1.25 seconds with resetView's slower values.
    if (followedLastThrow || GameData::exPosition() != kExPositionNear || !cameraAtPlayer) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::EaseIn::create(engine::MoveTo::create(duration, {0, getPosition().y}).get(),
                                   kViewEaseRate),
            engine::CallFunc::create([this] { onResumeReady(); })));
    } else {
        onResumeReady();
    }
    cameraAtPlayer = true;
}

void GameScene::exView() {
    const float exEnd = winSize().width - getScreenLimit().x;
    runAction(engine::MoveTo::create(kExViewSeconds, {exEnd, getPosition().y}));
    cameraAtPlayer = false;
}

void GameScene::resetView() {
    if (overlayShowing) return;
    // May put up a new hint, which calls resetView again; targetHintShowing is true by then, so
    // that inner call passes over this check.
    if (GameData::exPosition() == kExPositionFar && !targetHintShowing && !balloon)
        checkHitBodyPart();
    if (instantPlayerView)
        playerView(0, 0);
    else
        playerView(0.75f, 0.5f);
    if (PlayOverlay* overlay = getOverlay()) overlay->resetMeter();
    updateThoughtBubblePos(dynamic_cast<PlayBubble*>(exBubble.get()));
    AchievementManager::checkAchievements();
}

void GameScene::followExTeleport() {
    instantPlayerView = false;
    const float exEnd = -(getScreenLimit().x - winSize().width);
    // The view moves to the ex's end after 2 seconds, and resetView starts the way back at 4.5.
    // The final scaling, at 9.5, returns to the scale read now, when the sequence is built,
    // undoing any zoom made in between.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(2), engine::CallFunc::create([this] { isOnCameraFollow(); }),
        engine::MoveTo::create(0.5f, {exEnd, 0}), engine::DelayTime::create(2),
        engine::CallFunc::create([this] { resetView(); }), engine::DelayTime::create(5),
        engine::ScaleTo::create(0.5f, getScale())));
}
