/*
 * Switches the ex between animations: entering a state calls the one method of the ex that starts
 * it. Each state is a single object created on the first call of instance() and adds no data of
 * its own, so it can be shared. Leaving a state does nothing, so no animation is stopped here.
 */
#include "Gameplay/Ex/ExStates.h"

#include "Gameplay/Ex/Ex.h"

ExIdle* ExIdle::instance() {
    static ExIdle state;
    return &state;
}
void ExIdle::enterState(Ex* ex) {
    ex->playIdleAnimation();
}
void ExIdle::exitState(Ex* ex) {
    (void)ex;
}
void ExIdle::execute(Ex* ex, float dt) {
    (void)ex, (void)dt;
}

ExDeath* ExDeath::instance() {
    static ExDeath state;
    return &state;
}
void ExDeath::enterState(Ex* ex) {
    ex->playDeathAnimation();
}
void ExDeath::exitState(Ex* ex) {
    (void)ex;
}
void ExDeath::execute(Ex* ex, float dt) {
    (void)ex, (void)dt;
}

ExRevive* ExRevive::instance() {
    static ExRevive state;
    return &state;
}
void ExRevive::enterState(Ex* ex) {
    ex->blinkRevive();
}
void ExRevive::exitState(Ex* ex) {
    (void)ex;
}
void ExRevive::execute(Ex* ex, float dt) {
    (void)ex, (void)dt;
}

ExTeleport* ExTeleport::instance() {
    static ExTeleport state;
    return &state;
}
void ExTeleport::enterState(Ex* ex) {
    ex->playTeleportAnimation();
}
void ExTeleport::exitState(Ex* ex) {
    (void)ex;
}
void ExTeleport::execute(Ex* ex, float dt) {
    (void)ex, (void)dt;
}
