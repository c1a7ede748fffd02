#pragma once

#include "App/State.h"

class Player;

// The thrower's three states. Singletons: everything they change lives in the player.

// Waiting with the next weapon in hand.
class PlayerIdle : public State<Player> {
public:
    static PlayerIdle* instance();
    void enterState(Player* player) override;
    void exitState(Player* player) override;
    void execute(Player* player, float dt) override;
};

// Drawing the weapon; every frame poses to the aim.
class PlayerAim : public State<Player> {
public:
    static PlayerAim* instance();
    void enterState(Player* player) override;
    void exitState(Player* player) override;
    void execute(Player* player, float dt) override;
};

// The weapon is flying.
class PlayerAttack : public State<Player> {
public:
    static PlayerAttack* instance();
    void enterState(Player* player) override;
    void exitState(Player* player) override;
    void execute(Player* player, float dt) override;
};
