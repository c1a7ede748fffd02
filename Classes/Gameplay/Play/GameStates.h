#pragma once

#include "App/State.h"
#include "App/StateMachine.h"

class GameScene;
using GameStateMachine = StateMachine<GameScene>;

// The play screen's five states. None does anything per frame; they only switch the overlay
// and the camera on their way in and out.

// Waiting for a throw; aiming is allowed only here.
class GameResume : public State<GameScene> {
public:
    static GameResume* instance();
    void enterState(GameScene* scene) override;
    void exitState(GameScene* scene) override;
    void execute(GameScene* scene, float dt) override;
};

// A projectile is flying, or an achievement popup holds the game.
class GameAttacking : public State<GameScene> {
public:
    static GameAttacking* instance();
    void enterState(GameScene* scene) override;
    void exitState(GameScene* scene) override;
    void execute(GameScene* scene, float dt) override;
};

// The run ended with a miss; the retry overlay follows.
class GamePostRound : public State<GameScene> {
public:
    static GamePostRound* instance();
    void enterState(GameScene* scene) override;
    void exitState(GameScene* scene) override;
    void execute(GameScene* scene, float dt) override;
};

// The camera shows the ex arriving at its new distance, then comes back.
class GameCameraFollowExTeleport : public State<GameScene> {
public:
    static GameCameraFollowExTeleport* instance();
    void enterState(GameScene* scene) override;
    void exitState(GameScene* scene) override;
    void execute(GameScene* scene, float dt) override;
};

class GamePause : public State<GameScene> {
public:
    static GamePause* instance();
    void enterState(GameScene* scene) override;
    void exitState(GameScene* scene) override;
    void execute(GameScene* scene, float dt) override;
};
