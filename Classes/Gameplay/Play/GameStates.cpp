/*
 * Switches the overlay's controls and starts scene work as the play screen changes state. Each
 * state is a single shared object without data of its own, so everything it needs comes through
 * the scene passed to its hooks. The overlay may be absent, and each hook that uses it checks for
 * that first.
 */
#include "Gameplay/Play/GameStates.h"

#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Gameplay/Faces/PlayOverlay.h"
#include "Gameplay/Play/GameScene.h"

GameResume* GameResume::instance() {
    static GameResume state;
    return &state;
}

void GameResume::enterState(GameScene* scene) {
    PlayOverlay* overlay = scene->getOverlay();
    if (!overlay) return;
    overlay->enableDropDown(true);
    overlay->enablePause(true);
    // The meter is hidden at the far distance and the pan control at the near one; between them
    // both show.
    overlay->showMeter(GameData::exPosition() != kExPositionFar);
    overlay->showPan(GameData::exPosition() != kExPositionNear);
}

void GameResume::exitState(GameScene* scene) {
    // Only the drop-down is turned off here; pausing stays possible while a throw is in flight.
    if (PlayOverlay* overlay = scene->getOverlay()) overlay->enableDropDown(false);
}

void GameResume::execute(GameScene*, float) {}

GameAttacking* GameAttacking::instance() {
    static GameAttacking state;
    return &state;
}

void GameAttacking::enterState(GameScene*) {}
void GameAttacking::exitState(GameScene*) {}
void GameAttacking::execute(GameScene*, float) {}

GamePostRound* GamePostRound::instance() {
    static GamePostRound state;
    return &state;
}

void GamePostRound::enterState(GameScene* scene) {
    // Stays off until GameResume is entered again.
    if (PlayOverlay* overlay = scene->getOverlay()) overlay->enablePause(false);
    scene->prepareRetryOverlay();
}

void GamePostRound::exitState(GameScene*) {}
void GamePostRound::execute(GameScene*, float) {}

GameCameraFollowExTeleport* GameCameraFollowExTeleport::instance() {
    static GameCameraFollowExTeleport state;
    return &state;
}

void GameCameraFollowExTeleport::enterState(GameScene* scene) {
    scene->followExTeleport();
}

void GameCameraFollowExTeleport::exitState(GameScene*) {}
void GameCameraFollowExTeleport::execute(GameScene*, float) {}

GamePause* GamePause::instance() {
    static GamePause state;
    return &state;
}

void GamePause::enterState(GameScene* scene) {
    if (PlayOverlay* overlay = scene->getOverlay()) overlay->pauseGame(true);
}

void GamePause::exitState(GameScene* scene) {
    if (PlayOverlay* overlay = scene->getOverlay()) overlay->pauseGame(false);
}

void GamePause::execute(GameScene*, float) {}
