/*
 * Declares the idle, death, revive and teleport states that drive an ex through the State
 * interface. Each is reached through its static instance(), which keeps ownership, so callers must
 * not delete the pointer. Only pointers to Ex are used, so a forward declaration is enough.
 */
#pragma once

#include "App/State.h"

class Ex;

// The ex's four states. Each only starts its animation on entry.

class ExIdle : public State<Ex> {
public:
    static ExIdle* instance();
    void enterState(Ex* ex) override;
    void exitState(Ex* ex) override;
    void execute(Ex* ex, float dt) override;
};

class ExDeath : public State<Ex> {
public:
    static ExDeath* instance();
    void enterState(Ex* ex) override;
    void exitState(Ex* ex) override;
    void execute(Ex* ex, float dt) override;
};

class ExRevive : public State<Ex> {
public:
    static ExRevive* instance();
    void enterState(Ex* ex) override;
    void exitState(Ex* ex) override;
    void execute(Ex* ex, float dt) override;
};

class ExTeleport : public State<Ex> {
public:
    static ExTeleport* instance();
    void enterState(Ex* ex) override;
    void exitState(Ex* ex) override;
    void execute(Ex* ex, float dt) override;
};
