/*
 * Builds the play screen and runs the round on it. scene() puts this layer beside an overlay node
 * in one engine scene; init() makes the background, thrower, ex, bubbles, trail layers and state
 * machine, and onEnter() registers the bus handlers. From then on update() advances the actors and
 * the state machine, while bus events start the reset, pause and popup steps. The game state
 * together with flags such as overlayShowing and dropDownOpen tells whether something covers the
 * play. The camera is the layer's own position, so the retry overlay hangs from the parent scene
 * instead.
 */
#include "Gameplay/Play/GameScene.h"

#include "App/AudioManager.h"
#include "App/Constants.h"
#include "App/ForegroundHandler.h"
#include "App/ObserverManager.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "Data/ScriptManager.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Ex/ExStates.h"
#include "Gameplay/Faces/PlayBalloon.h"
#include "Gameplay/Faces/PlayBubble.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Faces/PlayOverlay.h"
#include "Gameplay/Play/AimInput.h"
#include "Gameplay/Play/FollowWithResSupport.h"
#include "Gameplay/Play/Posters.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "Gameplay/Thrower/FemalePlayer.h"
#include "Gameplay/Thrower/MalePlayer.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Random.h"
#include "engine/ui/MessageBox.h"

namespace {

constexpr int kCharacterZ = 2;
constexpr int kPlayerBubbleZ = -1;
constexpr int kExBubbleZ = 3;
constexpr float kRetryOverlaySeconds = 3;
constexpr int kIdleMutterCount = 11;
constexpr engine::Color4B kShade{0, 0, 0, 150};

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

bool wantsBalloon(int weapon) {
    return weapon == kWeaponCoffeeCup || weapon == kWeaponShark || weapon == kWeaponMaceBalloon ||
           weapon == kWeaponPiranha;
}

}  // namespace

// --- the screen --------------------------------------------------------------------------------

engine::RefPtr<engine::Scene> GameScene::scene() {
    auto scene = engine::Scene::create();
    auto layer = create();
    if (!layer) return nullptr;
    scene->addChild(layer.get(), 0, kTag);
    engine::RefPtr<engine::Node> overlay;
    // With no factory, or one that returns null, a plain node takes the overlay's slot.
    // getOverlay() casts such a node to null, which is why its callers test the result.
    if (PlayOverlay::factory()) overlay = PlayOverlay::factory()(*layer);
    if (!overlay) overlay = engine::Node::create();
    scene->addChild(overlay.get(), PlayOverlay::kZOrder, PlayOverlay::kTag);
    if (auto* hud = dynamic_cast<PlayOverlay*>(overlay.get()))
        hud->setScaleChildren(g_contentScaleFactor);
    return scene;
}

GameScene* GameScene::running() {
    engine::Scene* screen = engine::Director::getInstance()->getRunningScene();
    return screen ? dynamic_cast<GameScene*>(screen->getChildByTag(kTag)) : nullptr;
}

engine::RefPtr<GameScene> GameScene::create() {
    auto layer = engine::makeRef<GameScene>();
    // A layer whose init() fails is dropped here and the caller gets null, which scene() passes
    // on.
    return layer->init() ? layer : nullptr;
}

GameScene::GameScene() {
    Utilities::resetPoint(trackedTouches[0]);
    Utilities::resetPoint(trackedTouches[1]);
}

GameScene::~GameScene() {
    stopAllActions();
    unscheduleAllSelectors();
    if (balloon) balloon->removeFromParent(true);
}

bool GameScene::init() {
    const engine::Size win = winSize();
    const float c = g_contentScaleFactor;
    setContentSize({2 * win.width, win.height});
    setAnchorPoint({0, 0});
    GameData::hitStreak() = 0;

    background = QvSprite::create("bg_coffeeshop.png");
    if (!background) {
        ENGINE_LOG_ERROR("GameScene: no background picture; the play screen cannot be built");
        return false;
    }
    background->setAnchorPoint({0, 0});
    addChild(background.get());
    // The predicate reads stateMachine, which is made near the end of init(), so it must not be
    // asked before then.
    posterMenu = PosterMenu::create([this] { return !isPlayCovered(); });
    posterMenu->setPosition({0, 0});
    // As a child of the background the menu takes its scale, so poster centres stay in the
    // picture's own coordinates.
    background->addChild(posterMenu.get());
    buildPosters(GameData::scene());

    setTouchEnabled(true);

    if (GameData::gender() == kGenderMale)
        player = engine::RefPtr<Player>(MalePlayer::create(*this).get());
    else
        player = engine::RefPtr<Player>(FemalePlayer::create(*this).get());
    ex = Ex::create(*this);
    GameData::exPosition() = kExPositionNear;
    ex->setPosition(Utilities::generateExPosition(kExPositionNear));
    addChild(ex.get(), kCharacterZ);
    addChild(player.get(), kCharacterZ);
    player->setWeapon(kWeaponArrow);
    player->setPosition(PlayLayout::aimingPivot(c));

    if (GameData::scene() == kSceneOffice)
        AudioManager::playBackgroundMusic("Office.mp3", true);
    else if (GameData::scene() == kSceneCoffeeShop)
        AudioManager::playBackgroundMusic("Coffee_Shop.mp3", true);

    // The ex stays the target until addBalloonTarget() puts a balloon in its place;
    // removeBalloonTarget() sets the ex again.
    player->setTarget(ex.get());

    if (PlayBubble::factory()) {
        playerBubble = PlayBubble::factory()(true, *this);
        exBubble = PlayBubble::factory()(false, *this);
    }
    if (playerBubble) {
        playerBubble->setAnchorPoint({0.5f, 0});
        playerBubble->setVisible(false);
        player->addChild(playerBubble.get(), kPlayerBubbleZ);
    }
    if (exBubble) {
        exBubble->setAnchorPoint({0.5f, 0});
        exBubble->setVisible(false);
        exBubble->setPosition(ex->getThoughtBubblePos());
        ex->addChild(exBubble.get(), kExBubbleZ);
    }

    scheduleUpdate();
    followCamera = false;
    cameraAtPlayer = true;

    background->setScale(c);
    ex->setScale(c);
    player->setScale(c);

    shadeLayer = engine::LayerColor::create(kShade, getContentSize().width, win.height);
    overlayLayer = engine::Node::create();
    trailLayerToggle = true;
    trailLayerA = engine::Node::create();
    trailLayerB = engine::Node::create();
    // Both trail layers sit at the aiming pivot, so a dot's position inside them is measured from
    // there.
    for (auto* trail : {trailLayerA.get(), trailLayerB.get()}) {
        trail->setPosition(PlayLayout::aimingPivot(c));
        addChild(trail);
    }

    stateMachine = std::make_unique<GameStateMachine>(this, GameResume::instance());
    ex->resetHitBodyPart();
    ex->prepareAnimation();
    return true;
}

void GameScene::onEnter() {
    // The thrower enters with us and registers first, so it is idle again when we score a hit.
    engine::Layer::onEnter();
    resetThoughtBubbleTimer();
    updateThoughtBubbleText(false);
    stateMachine->changeState(GameResume::instance());
    if (PlayOverlay* overlay = getOverlay()) {
        overlay->enablePause(true);
        overlay->enableDropDown(true);
        overlay->enablePauseMenu(true);
    }
    ObserverManager::addListener(this, &GameScene::resetGame, kEventResetGame);
    ObserverManager::addListener(this, &GameScene::onOutOfBounds, kEventOutOfBounds);
    ObserverManager::addListener(this, &GameScene::playMissAnimation, kEventWeaponMiss);
    ObserverManager::addListener(this, &GameScene::onLocalization, kEventLocalizationChanged);
    ObserverManager::addListener(this, &GameScene::onExHit, kEventExHit);
    ObserverManager::addListener(this, &GameScene::onPauseGame, kEventPauseGame);
    ObserverManager::addListener(this, &GameScene::onGetFreeCoins, kEventGetFreeCoins);
    ForegroundHandler::set([this] { onReturnToForeground(); });
}

void GameScene::onExit() {
    // The handler set in onEnter() captures this. An empty one replaces it before the layer
    // leaves, or a later return to the foreground could call a layer that is gone.
    ForegroundHandler::set({});
    ObserverManager::clearListeners();
    // init() loads the coffee shop picture whatever the scene is, so putting the scene back here
    // keeps the next screen's posters and music in step with it.
    GameData::scene() = kSceneCoffeeShop;
    engine::Layer::onExit();
}

// The actors move before the state machine, so a state works on this frame's thrower and ex.
// idleChatter() comes last because it tests the state the machine has just settled on.
void GameScene::update(float dt) {
    player->update(dt);
    ex->update(dt);
    stateMachine->update(dt);
    idleChatter(dt);
}

PlayOverlay* GameScene::getOverlay() const {
    engine::Node* parent = getParent();
    return parent ? dynamic_cast<PlayOverlay*>(parent->getChildByTag(PlayOverlay::kTag)) : nullptr;
}

PlayBalloon* GameScene::getBalloon() const {
    return dynamic_cast<PlayBalloon*>(balloon.get());
}

// The far corner of the play area for the layer's current scale. followProjectile() uses it as the
// size of the camera's boundary and showRetryOverlay() to find the ex's end of the view.
engine::Vec2 GameScene::getScreenLimit() const {
    const engine::Vec2 design =
        ISIPAD ? engine::Vec2{PlayLayout::kTabletWidth, PlayLayout::kTabletHeight}
               : engine::Vec2{480, 320};
    return PlayLayout::playArea(design, getScale());
}

// --- called by the store and the overlay -------------------------------------------------------

void GameScene::changeBackground(int scene) {
    const char* picture = nullptr;
    const char* music = nullptr;
    switch (scene) {
        case kSceneCoffeeShop:
            picture = "bg_coffeeshop.png", music = "Coffee_Shop.mp3";
            break;
        case kSceneOffice:
            picture = "bg_office.png", music = "Office.mp3";
            break;
        case kSceneApartment:
            picture = "bg_apartment.png", music = "Office.mp3";
            break;
        case kScenePark:
            picture = "bg_park.png", music = "Office.mp3";
            break;
        case kSceneInferno:
            picture = "bg_inferno.png", music = "Inferno.mp3";
            break;
        default:
            break;
    }
    // An unknown scene number leaves picture null: background and music stay as they are, but the
    // posters are still rebuilt from that number's rows.
    if (picture) {
        background->initWithFile(picture);
        background->setAnchorPoint({0, 0});
        AudioManager::playBackgroundMusic(music, true);
    }
    buildPosters(scene);
}

void GameScene::buildPosters(int scene) {
    // The old items go first, so this can be called for every change of scene without piling
    // posters up.
    posterMenu->removeAllChildren();
    for (const Posters::Row& row : Posters::rowsFor(scene)) {
        auto normal = QvSprite::create(row.picture);
        auto pressed = QvSprite::create(row.picture);
        // Both sprites come from the same picture; if either cannot be made, that poster is left
        // out and the rest still appear.
        if (!normal || !pressed) continue;
        pressed->setColor({200, 200, 200});
        // Copied so that the menu item's callback holds its own value, not a reference to a row
        // that ends with this pass of the loop.
        const int link = row.link;
        auto item = engine::MenuItemSprite::create(
            normal.get(), pressed.get(), [this, link](engine::MenuItem*) { openPoster(link); });
        item->setPosition(row.centre);
        posterMenu->addChild(item.get());
    }
}

// The flags matter because panels such as the retry overlay come up without the game entering
// GamePause, so the state alone would not tell.
bool GameScene::isPlayCovered() const {
    const PlayOverlay* overlay = getOverlay();
    return stateMachine->isInState(GamePause::instance()) || overlayShowing || targetHintShowing ||
           dropDownOpen || engine::MessageBox::isShowing() || (overlay && overlay->coversPlay());
}

// Asked again on the lift: a panel may have come up while the finger was down.
void GameScene::openPoster(int link) {
    if (!isPlayCovered()) Posters::open(link);
}

void GameScene::setWeapon(int weapon) {
    player->setWeapon(weapon);
}

void GameScene::prepareAnimation() {
    ex->prepareAnimation();
}

void GameScene::changeStateToPostGame() {
    stateMachine->changeState(GamePostRound::instance());
}

void GameScene::onResumeReady() {
    // Under an achievement popup the round waits for it to go before it waits for a throw.
    if (achievementHeld)
        resumeAfterAchievement = true;
    else
        stateMachine->changeState(GameResume::instance());
    ex->resetHitBodyPart();
}

// Only a round waiting for a throw is held; a projectile in flight or a run that is over goes
// on as it was, and the popup's end gives back only the wait it took.
void GameScene::onAchievementPause() {
    achievementHeld = true;
    if (!stateMachine->isInState(GameResume::instance())) return;
    stateMachine->changeState(GameAttacking::instance());
    resumeAfterAchievement = true;
}

// Gives back the wait for a throw if one was held. Say the popup came up with a projectile in
// flight: onAchievementPause() only sets achievementHeld, onResumeReady() then finds it set and
// records resumeAfterAchievement, and the change to GameResume happens here. If the popup goes
// before onResumeReady() is called, the flag is still false and the state is left alone.
void GameScene::onAchievementDone() {
    achievementHeld = false;
    if (!resumeAfterAchievement) return;
    resumeAfterAchievement = false;
    stateMachine->changeState(GameResume::instance());
}

// Stores the near distance in GameData as well as moving the ex, because showRetryOverlay() and
// onRunPopupDone() read it from there. Without an ex bubble, bubble() gives null and the position
// update does nothing.
void GameScene::refreshEx() {
    GameData::exPosition() = kExPositionNear;
    updateThoughtBubblePos(bubble(exBubble));
    followCamera = false;
    ex->prepareAnimation();
    ex->setPosition(Utilities::generateExPosition(kExPositionNear));
    ex->willShowEx(true);
}

void GameScene::addTrail(QvSprite* dot) {
    if (!dot) return;
    (trailLayerToggle ? trailLayerA : trailLayerB)->addChild(dot);
}

// Empties the layer that addTrail() is not filling, so the current dots stay. While the toggle is
// true dots go to A and this clears B; after switchTrailLayer() they go to B and this clears A.
void GameScene::removeTrail() {
    engine::Node* idle = trailLayerToggle ? trailLayerB.get() : trailLayerA.get();
    if (!idle->getChildren().empty()) idle->removeAllChildren(false);
}

// The action runs on this layer, not on the projectile, since moving the layer is what moves the
// view.
void GameScene::followProjectile(engine::Node& projectile) {
    const engine::Vec2 limit = getScreenLimit();
    if (auto follow = FollowWithResSupport::create(&projectile, {0, 0, limit.x, limit.y}))
        runAction(follow.get());
}

// --- the round ---------------------------------------------------------------------------------

void GameScene::resetGame(EventArgument*) {
    stopAllActions();
    PlayOverlay* overlay = getOverlay();
    if (overlay) overlay->stopPopUp();
    // These listeners belong to single steps of the hit and run-away chains. Left in place by a
    // reset in mid-chain, they would let the old chain's end act on the new round.
    ObserverManager::removeListener(this, kEventPopupDone);
    ObserverManager::removeListener(this, kEventExDeathAnimDone);
    ObserverManager::removeListener(this, kEventExBlinkReviveDone);

    resetThoughtBubbleTimer();
    player->idle();

    GameData::setScore(0);
    dispatch(kEventPointsChanged, nullptr);
    GameData::hitStreak() = 0;
    GameData::targetPart() = kHitNone;

    player->enableTrail(true);
    ex->resetDeathEffects();
    ex->removeAttachedWeapon();
    ex->getStateMachine()->changeState(ExIdle::instance());
    ex->playIdleAnimation();

    stopAllActions();
    if (overlay) overlay->unschedulePopupActions();
    updateThoughtBubbleText(false);
    if (exBubble) {
        exBubble->setVisible(false);
        bubble(exBubble)->normalColor();
    }
    cleanOverlayLayer();
    // Both layers are emptied here, unlike in removeTrail(), which spares the one in use.
    trailLayerA->removeAllChildren(false);
    trailLayerB->removeAllChildren(false);

    instantPlayerView = true;
    refreshEx();
    resetView();

    // A balloon that is out is replaced by a fresh one, unless GameData says it has to go. This
    // comes after refreshEx() because the new balloon is placed from the ex's position.
    if (GameData::willRemoveBalloonTarget() && balloon) {
        removeBalloonTarget();
    } else if (balloon) {
        removeBalloonTarget();
        addBalloonTarget();
    }
}

// Works as a toggle: the same event that pauses the round also ends the pause, going back to the
// state that was left. After the round, in GamePostRound, it is ignored.
void GameScene::onPauseGame(EventArgument*) {
    if (stateMachine->isInState(GamePostRound::instance())) return;
    if (stateMachine->isInState(GamePause::instance())) {
        stateMachine->changeState(stateMachine->getPreviousState());
        pauseActors(false);
        return;
    }
    // The finger that was pulling may lift behind the pause panel; a throw from there would
    // leave the pause for the attack under the panel, so the pull ends here.
    if (aiming) cancelAim();
    if (PlayOverlay* overlay = getOverlay()) overlay->enablePauseMenu(true);
    stateMachine->changeState(GamePause::instance());
    pauseActors(true);
}

void GameScene::onReturnToForeground() {
    // onPauseGame() toggles, so without this test coming back to a round already paused would set
    // it running again.
    if (!stateMachine->isInState(GamePause::instance())) onPauseGame(nullptr);
}

// Ex, thrower and balloon each get their own call instead of relying on the layer's to reach them.
// The balloon is null when none is out, hence the test in the loop.
void GameScene::pauseActors(bool pause) {
    for (engine::Node* node :
         {static_cast<engine::Node*>(this), static_cast<engine::Node*>(ex.get()),
          static_cast<engine::Node*>(player.get()), balloon.get()}) {
        if (!node) continue;
        if (pause)
            node->pauseSchedulerAndActions();
        else
            node->resumeSchedulerAndActions();
    }
}

void GameScene::onLocalization(EventArgument*) {
    showThoughtBubble(false);
    updateThoughtBubbleText(false);
}

void GameScene::onGetFreeCoins(EventArgument*) {
    // One event both opens and closes the offer, so it has to arrive in pairs for the flag to come
    // back to false.
    overlayShowing = !overlayShowing;
}

void GameScene::showMenu(bool open) {
    dropDownOpen = open;
}

void GameScene::onExBlinkReviveDone(EventArgument*) {
    updateThoughtBubbleText(false);
    if (playerBubble) playerBubble->setVisible(true);
    if (exBubble) bubble(exBubble)->normalColor();
    // A one-time listener: it takes itself off so that a later revive is handled only if someone
    // registers for it again.
    ObserverManager::removeListener(this, kEventExBlinkReviveDone);
    ex->getStateMachine()->changeState(ExIdle::instance());
    addBalloonIfWanted();
    instantPlayerView = false;
    resetView();
}

void GameScene::onExTeleportDone(EventArgument*) {
    ObserverManager::removeListener(this, kEventExTeleportDone);
    // Registered before the popup is shown, so that even a popup that ends at once is heard.
    // onRunPopupDone() then carries the chain on and removes this listener.
    ObserverManager::addListener(this, &GameScene::onRunPopupDone, kEventPopupDone);
    if (PlayOverlay* overlay = getOverlay()) overlay->showPopUp(PlayOverlay::kPopUpRunaway, this);
    showThoughtBubble(false);
}

void GameScene::onRunPopupDone(EventArgument*) {
    ObserverManager::removeListener(this, kEventPopupDone);
    if (playerBubble) playerBubble->setVisible(true);
    // Shows the line that updateThoughtBubbleText() kept in pendingExLine when it last ran.
    updateExThoughtBubbleText();
    ex->getStateMachine()->changeState(ExIdle::instance());
    stateMachine->changeState(GameCameraFollowExTeleport::instance());
    // The ex must stand at its new distance before addBalloonIfWanted(), which places a balloon
    // from the ex's position.
    ex->setPosition(Utilities::generateExPosition(GameData::exPosition()));
    addBalloonIfWanted();
    updateThoughtBubblePos(bubble(exBubble));
    ex->willShowEx(true);
}

void GameScene::prepareRetryOverlay() {
    player->setAttacking(false);
    // The wait is an action on this layer, so pauseActors() holds it during a pause and the
    // stopAllActions() in resetGame() cancels it.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRetryOverlaySeconds),
                                       engine::CallFunc::create([this] { showRetryOverlay(); })));
}

void GameScene::showRetryOverlay() {
    overlayShowing = true;
    player->idle();
    if (GameData::exPosition() != kExPositionNear) {
        // The layer x that brings the far end of the play area into the window: a window 480 wide
        // and a limit of 960 give 480 - 960 = -480. With the ex at the near distance the view is
        // not moved.
        const float exEnd = winSize().width - getScreenLimit().x;
        runAction(engine::MoveTo::create(0.5f, {exEnd, 0}));
    }
    GameData::hitStreak() = 0;
    if (PlayOverlay* overlay = getOverlay()) overlay->buildRetryOverlay(*overlayLayer);
    // Taken off any parent it still has before it is added again, since a node can hang from only
    // one. It goes to the scene, not to this layer, so the camera move above does not carry it
    // along.
    overlayLayer->removeFromParent(true);
    if (engine::Node* screen = getParent())
        screen->addChild(overlayLayer.get(), PlayOverlay::kRetryOverlayZOrder);
}

void GameScene::cleanOverlayLayer() {
    if (PlayOverlay* overlay = getOverlay()) {
        overlay->enableDropDown(true);
        overlay->enablePause(true);
    }
    overlayShowing = false;
    targetHintShowing = false;
    // The members overlayLayer and shadeLayer keep their own references, so both nodes outlive the
    // removal and can be filled and shown again.
    overlayLayer->removeFromParent(false);
    overlayLayer->removeAllChildren(false);
    // The body-part card hangs in the shade: it goes with the overlay.
    shadeLayer->removeFromParent(false);
    shadeLayer->removeAllChildren(false);
}

// --- speech bubbles ----------------------------------------------------------------------------

PlayBubble* GameScene::bubble(const engine::RefPtr<engine::Node>& node) const {
    // Gives null both for an empty pointer and for a node that is not a PlayBubble, so callers
    // need only one test.
    return dynamic_cast<PlayBubble*>(node.get());
}

void GameScene::updateThoughtBubbleText(bool throwerOnly) {
    std::string playerLine;
    // Fetches the thrower's line and the ex's answer together, even when there is no bubble to
    // show them. With throwerOnly the answer stays in pendingExLine until
    // updateExThoughtBubbleText() shows it; otherwise it is handed to the thrower's bubble along
    // with the ex's bubble.
    ScriptManager::getNextScripts(GameData::gender(), GameData::playerScriptIndex(),
                                  GameData::weapon(), playerLine, pendingExLine);
    PlayBubble* thrower = bubble(playerBubble);
    if (!thrower) return;
    if (throwerOnly)
        thrower->setText(playerLine, false, nullptr, "");
    else
        thrower->setText(playerLine, true, bubble(exBubble), pendingExLine);
}

void GameScene::updateExThoughtBubbleText() {
    PlayBubble* exSays = bubble(exBubble);
    if (!exSays) return;
    exSays->setText(pendingExLine, false, nullptr, "");
    exSays->normalColor();
}

void GameScene::showThoughtBubble(bool visible) {
    if (playerBubble) playerBubble->setVisible(visible);
    if (exBubble) exBubble->setVisible(visible);
}

void GameScene::showHitThoughtBubble() {
    PlayBubble* exSays = bubble(exBubble);
    if (!exSays) return;
    exSays->hitMode();
    exBubble->setVisible(true);
}

void GameScene::updateThoughtBubblePos(PlayBubble* which) {
    if (!which) return;
    if (which == bubble(playerBubble)) {
        // A window exactly 320 high puts the thrower's bubble at 320, every other height at 350.
        // Its x follows the text's width: a bubble 200 wide sits at 40.
        const float height = winSize().height == 320 ? 320.0f : 350.0f;
        playerBubble->setPosition({0.2f * which->bubbleSize().width, height});
    } else if (which == bubble(exBubble)) {
        exBubble->setPosition(ex->getThoughtBubblePos());
        which->showTail(true);
    }
}

void GameScene::resetThoughtBubbleTimer() {
    idleTimer = 0;
    idleCount = 0;
}

// idleCount rises by one whenever idleTimer has reached it: at once for 0, after one second for 1,
// and so on. The step that finds it at 11, after about 11 seconds of idling, resets both and plays
// a voice line. Outside GameResume the timer still runs while the count stands still, so the count
// then catches up by one per frame.
void GameScene::idleChatter(float dt) {
    if (!player->isIdling()) return;
    idleTimer += dt;
    if (idleTimer < float(idleCount) || !stateMachine->isInState(GameResume::instance())) return;
    const int before = idleCount++;
    if (before != kIdleMutterCount) return;
    resetThoughtBubbleTimer();
    static constexpr const char* kPhrases[] = {"idle_mhm", "idle_sigh", "idle_sneer",
                                               "idle_whatever"};
    // The mask keeps the two lowest bits, so the index is 0 to 3 for the four phrases: 14 & 3 is
    // 2, idle_sneer. A list of another length needs another way to pick.
    playExVoice(kPhrases[engine::random32() & 3u]);
}

void GameScene::playExVoice(const char* phrase) {
    AudioManager::playExVoice(GameData::gender(), phrase);
}

// --- the balloon target ------------------------------------------------------------------------

void GameScene::addBalloonTarget() {
    if (!PlayBalloon::factory()) return;
    engine::RefPtr<engine::Node> node = PlayBalloon::factory()(*this);
    auto* target = dynamic_cast<PlayBalloon*>(node.get());
    if (!target) return;
    balloon = node;
    target->setRandomPostion(ex->getPosition().x, ex->getPosition().y);
    balloon->setScale(g_contentScaleFactor);
    addChild(balloon.get());
    GameData::isBalloonTargetAdded() = true;
    player->setTarget(&target->balloonCollidable());
}

// Without a balloon this still clears the flag and aims the thrower at the ex, so calling it twice
// changes nothing more.
void GameScene::removeBalloonTarget() {
    if (balloon) balloon->removeFromParent(true);
    balloon = nullptr;
    GameData::isBalloonTargetAdded() = false;
    player->setTarget(ex.get());
}

void GameScene::addBalloonIfWanted() {
    if (!balloon && wantsBalloon(GameData::weapon())) addBalloonTarget();
}
