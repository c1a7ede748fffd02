#pragma once

#include <memory>
#include <vector>

#include "App/Observable.h"
#include "App/Observer.h"
#include "Gameplay/Faces/BalloonHost.h"
#include "Gameplay/Faces/PlayControls.h"
#include "Gameplay/Faces/PlayField.h"
#include "Gameplay/Faces/ThoughtBubbleHost.h"
#include "Gameplay/Play/GameStates.h"
#include "Gameplay/Play/PosterMenu.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

class Ex;
class Player;
class PlayBalloon;
class PlayBubble;
class PlayOverlay;
class QvSprite;

// The play screen: a layer twice the window wide with the scene picture, the thrower at the
// left, the ex at one of three distances to the right, the trail layers and the speech
// bubbles. It runs the round (the game states, the hit and miss chains), turns touches into
// aiming and throws, moves the camera (its own position) and scores the hits.
//
// Observer comes first among the bases: the bus calls handlers through Observer member
// pointers, and only a base at the object's start makes that call well-typed.
class GameScene : public Observer,
                  public engine::Layer,
                  public Observable,
                  public PlayField,
                  public ThoughtBubbleHost,
                  public BalloonHost,
                  public PlayControls {
public:
    // The running screen: this layer (tag 0) and the overlay's slot (tag 1, z 2).
    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<GameScene> create();
    // The play layer of the running screen, for those outside it (the trace, the host's
    // players); null on any other screen.
    static GameScene* running();
    GameScene();
    ~GameScene() override;

    bool init();
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // --- PlayControls: the store and the overlay ---
    void changeBackground(int scene) override;
    void setWeapon(int weapon) override;
    void changeStateToPostGame() override;
    void onAchievementPause() override;
    void onAchievementDone() override;
    void setIsPopupActive(bool active) override { popupActive = active; }
    void popupInactive() override;
    void showMenu(bool open) override;
    bool hasBalloonTarget() const override { return balloon != nullptr; }
    void restartRound() override { resetGame(nullptr); }
    void holdPlay() override { pauseSchedulerAndActions(); }

    // --- called by the game states ---
    void prepareAnimation();
    void onResumeReady();
    void refreshEx();

    // --- the retry overlay ---
    void prepareRetryOverlay();
    void showRetryOverlay();
    void cleanOverlayLayer();

    // --- event handlers ---
    void resetGame(EventArgument* argument);
    void onPauseGame(EventArgument* argument);
    // Back from the background (another window took the focus): a round that was running is
    // paused with its panel up, so it never goes on before the player is looking.
    void onReturnToForeground();
    void onLocalization(EventArgument* argument);
    void onGetFreeCoins(EventArgument* argument);
    void onExHit(EventArgument* argument);
    void onExDeathAnimDone(EventArgument* argument);
    void onExBlinkReviveDone(EventArgument* argument);
    void onExTeleportDone(EventArgument* argument);
    void onRunPopupDone(EventArgument* argument);
    void playMissAnimation(EventArgument* argument);
    void onOutOfBounds(EventArgument* argument);

    // --- hits ---
    void onHitTextDone();
    void checkHitBodyPart();
    void showTargetBodyPart();
    // The body part a hit counts as: thigh, shoe and leg are all the leg.
    static int countedBodyPart(int hitBodyPart);

    // --- touches and camera ---
    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    void rotatePlayer(const engine::Vec2& touch);
    void playerView(float delay, float duration) override;
    void exView() override;
    void resetView();
    void followExTeleport();
    // Drag and pinch do not move the view; they are kept as the places they would go.
    void dragScreen(const engine::Vec2& delta) { (void)delta; }
    void zoomScreen(const std::vector<engine::Touch*>& touches) { (void)touches; }

    // --- speech bubbles ---
    void updateThoughtBubbleText(bool throwerOnly);
    void updateExThoughtBubbleText();
    void showThoughtBubble(bool visible);
    void showHitThoughtBubble();
    void updateThoughtBubblePos(PlayBubble* bubble);
    // A bubble whose new text moves it asks for its place.
    void updateThoughtBubblePos(PlayBubble& bubble) override { updateThoughtBubblePos(&bubble); }

    // --- the balloon target ---
    void addBalloonTarget() override;
    // Also what a popped balloon asks for.
    void removeBalloonTarget() override;

    // --- PlayField ---
    engine::Node& playNode() override { return *this; }
    engine::Vec2 getScreenLimit() const override;
    bool willFollowCamera() const override { return followCamera; }
    void isOnCameraFollow() override { cameraAtPlayer = false; }
    void followProjectile(engine::Node& projectile) override;
    void addTrail(QvSprite* dot) override;
    void removeTrail() override;
    void switchTrailLayer() override { trailLayerToggle = !trailLayerToggle; }
    void setPendingPopup(int popup) override { pendingPopup = popup; }
    void resetThoughtBubbleTimer() override;

    // --- what tests and the trace read ---
    PlayOverlay* getOverlay() const;
    GameStateMachine* getStateMachine() const { return stateMachine.get(); }
    Player* getPlayer() const { return player.get(); }
    Ex* getEx() const { return ex.get(); }
    PlayBalloon* getBalloon() const;
    QvSprite* getBackground() const { return background.get(); }
    PosterMenu* getPosterMenu() const { return posterMenu.get(); }
    engine::Node* getTrailLayer(bool a) const { return a ? trailLayerA.get() : trailLayerB.get(); }
    engine::Node* getOverlayLayer() const { return overlayLayer.get(); }
    engine::LayerColor* getShadeLayer() const { return shadeLayer.get(); }
    bool isAiming() const { return aiming; }
    // Whether a touch beginning at this screen point would start aiming now (the desktop host
    // shows a grab hand there).
    bool wouldStartAimingAt(const engine::Vec2& location) {
        return canStartAiming(convertToNodeSpace(location));
    }
    bool isCameraAtPlayer() const { return cameraAtPlayer; }
    bool isTargetHintShowing() const { return targetHintShowing; }
    bool isOverlayShowing() const { return overlayShowing; }
    bool isPopupActive() const { return popupActive; }
    int getPendingPopup() const { return pendingPopup; }
    float getAimAngle() const { return aimAngle; }

private:
    void buildPosters(int scene);
    // Something lies over the play layer (the pause panel, the retry board or the free-coins
    // offer, a message box, the body-part card, the achievement popup, the store): the posters
    // under it take no touch.
    bool isPlayCovered() const;
    void openPoster(int link);
    void startAiming(const engine::Vec2& location);
    void releaseThrow();
    // A pull still held when the game pauses is let go without a throw (see onPauseGame).
    void cancelAim();
    void flingView(const engine::Touch& touch);
    bool canStartAiming(const engine::Vec2& nodePoint) const;
    void pauseActors(bool pause);
    // Hit helpers: the weapon's own counters, and the message a hit shows.
    void advanceHitAchievements();
    void showHitMessage();
    bool hitCounts() const;
    void addBalloonIfWanted();
    void idleChatter(float dt);
    void playExVoice(const char* phrase);
    PlayBubble* bubble(const engine::RefPtr<engine::Node>& node) const;

    engine::RefPtr<QvSprite> background;
    engine::RefPtr<PosterMenu> posterMenu;
    engine::RefPtr<Player> player;
    engine::RefPtr<Ex> ex;
    engine::RefPtr<engine::Node> balloon;
    engine::RefPtr<engine::Node> playerBubble, exBubble;
    engine::RefPtr<engine::Node> trailLayerA, trailLayerB;
    bool trailLayerToggle = true;
    engine::RefPtr<engine::LayerColor> shadeLayer;
    // Holds the retry overlay; put above the overlay while it shows.
    engine::RefPtr<engine::Node> overlayLayer;
    std::unique_ptr<GameStateMachine> stateMachine;

    bool aiming = false;
    float aimAngle = 0;
    engine::Vec2 lastTouch, touchStart, lastDragPoint;
    engine::Vec2 layerAtTouchStart;
    double clockAtTouchStart = 0;
    engine::Vec2 trackedTouches[2];

    bool followCamera = false;
    bool followedLastThrow = false;
    bool cameraAtPlayer = true;
    bool instantPlayerView = false;
    int pendingPopup = -1;
    bool popupActive = false;
    bool targetHintShowing = false;
    bool overlayShowing = false;
    bool dropDownOpen = false;
    // An achievement popup is up; the round waits for a throw once it has gone.
    bool achievementHeld = false;
    bool resumeAfterAchievement = false;

    float idleTimer = 0;
    int idleCount = 0;
    // The ex's answer to the thrower's last line, said when a popup ends.
    std::string pendingExLine;
};
