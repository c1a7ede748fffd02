/*
 * Ties each state to a pose and to the player's own steps, with the weapon category choosing the
 * pose. Idle arms the player and shows pose 0, aiming follows the angle, and attacking shows pose
 * 2, launches the weapon and then moves it on each step.
 */
#include "Gameplay/Thrower/PlayerStates.h"

#include "Data/GameData.h"
#include "Gameplay/Thrower/Player.h"

PlayerIdle* PlayerIdle::instance() {
    static PlayerIdle state;
    return &state;
}

void PlayerIdle::enterState(Player* player) {
    // Must come first: it rebuilds the animation that the category check and changeFrame below
    // work on.
    player->setWeapon(GameData::weapon());
    player->initValues();
    switch (player->getWeaponCategory()) {
        case kWeaponCategoryBow:
            player->changeFrame(kAnimationBow, 0);
            break;
        case kWeaponCategoryThrow:
            player->changeFrame(kAnimationThrow, 0);
            break;
        default:
            break;  // the flamethrower has one pose
    }
}

void PlayerIdle::exitState(Player* player) {
    (void)player;
}

void PlayerIdle::execute(Player* player, float dt) {
    (void)player;
    (void)dt;
}

PlayerAim* PlayerAim::instance() {
    static PlayerAim state;
    return &state;
}

void PlayerAim::enterState(Player* player) {
    switch (player->getWeaponCategory()) {
        case kWeaponCategoryBow:
            player->changeFrame(kAnimationBow, 1);
            break;
        case kWeaponCategoryThrow:
            // A thrown weapon is simply held while aiming, so it keeps pose 0; only the bow has a
            // drawn pose.
            player->changeFrame(kAnimationThrow, 0);
            break;
        default:
            break;
    }
}

void PlayerAim::exitState(Player* player) {
    (void)player;
}

void PlayerAim::execute(Player* player, float dt) {
    (void)dt;
    player->applyRotation();
}

PlayerAttack* PlayerAttack::instance() {
    static PlayerAttack state;
    return &state;
}

void PlayerAttack::enterState(Player* player) {
    switch (player->getWeaponCategory()) {
        case kWeaponCategoryBow:
            player->changeFrame(kAnimationBow, 2);
            break;
        case kWeaponCategoryThrow:
            player->changeFrame(kAnimationThrow, 2);
            break;
        default:
            break;
    }
    // Reads the stored aim and power, which last until attackDone zeroes them on leaving this
    // state.
    player->prepareAttack();
}

void PlayerAttack::exitState(Player* player) {
    player->attackDone();
}

void PlayerAttack::execute(Player* player, float dt) {
    player->updateWeapon(dt);
}
