/*
 * Divides the aim between the male thrower's torso and arms, and supplies the launch point for
 * each weapon category. The overrides call Player first: prepareImage so the old poses are gone
 * before new ones attach, applyRotation so the weapon is placed.
 */
#include "Gameplay/Thrower/MalePlayer.h"

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "Gameplay/Thrower/MaleAnimation.h"

engine::RefPtr<MalePlayer> MalePlayer::create(PlayField& field) {
    return engine::makeRef<MalePlayer>(field);
}

void MalePlayer::prepareImage(int weapon) {
    Player::prepareImage(weapon);
    m_animation = Utilities::createAnimation(kGenderMale, weapon);
    if (m_animation) m_animation->init(kGenderMale, GameData::player(), weapon, this);
}

void MalePlayer::attack() {
    Player::attack();
}

void MalePlayer::applyRotation() {
    Player::applyRotation();
    auto* body = dynamic_cast<MaleAnimation*>(m_animation.get());
    if (body == nullptr) return;
    const float a = m_aimAngle;
    // Aim counts upward and part rotation clockwise, hence the minus sign. An aim of 10 turns the
    // torso to -10; an aim of 30 turns the arms to 23 - 30 = -7.
    if (a > -23 && a < 23) {
        body->rotateTorso(-a);
    } else if (a >= 23 && a < 46 && getWeaponCategory() != kWeaponCategoryFlamethrower) {
        // The torso stays as it was when the aim passed 23 degrees; the arms go on up.
        body->rotateArms(23 - a);
    }
}

engine::Rect MalePlayer::getTouchRect() const {
    const float c = g_contentScaleFactor;
    return {-100 * c, 100 * c, 250 * c, 150 * c};
}

engine::Vec2 MalePlayer::getWeaponPos() const {
    switch (getWeaponCategory()) {
        case kWeaponCategoryThrow:
            return {0, 250};
        case kWeaponCategoryFlamethrower:
            return turnedLaunchPoint({114, 140}, {10, 0});
        default:
            // At aim 0 this gives {160, 115 + 54} = {160, 169}.
            return turnedLaunchPoint({160, 115}, {0, 54});
    }
}
