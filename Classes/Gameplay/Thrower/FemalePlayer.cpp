/*
 * Creates the animation that fits the weapon and turns the aim angle into torso turns and a launch
 * point. Without an animation, or with one that is not a FemaleAnimation, applyRotation stops
 * after the base class's part.
 */
#include "Gameplay/Thrower/FemalePlayer.h"

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "Gameplay/Thrower/FemaleAnimation.h"

engine::RefPtr<FemalePlayer> FemalePlayer::create(PlayField& field) {
    return engine::makeRef<FemalePlayer>(field);
}

void FemalePlayer::prepareImage(int weapon) {
    Player::prepareImage(weapon);
    m_animation = Utilities::createAnimation(kGenderFemale, weapon);
    if (m_animation) m_animation->init(kGenderFemale, GameData::player(), weapon, this);
}

void FemalePlayer::attack() {
    Player::attack();
}

void FemalePlayer::applyRotation() {
    Player::applyRotation();
    auto* body = dynamic_cast<FemaleAnimation*>(m_animation.get());
    if (body == nullptr) return;
    const float a = m_aimAngle;
    if (a > -23 && a < 23) {
        // The lower torso takes the whole turn in this range, with the sign flipped: an aim of 20
        // sets -20.
        body->rotateLowerTorso(-a);
    } else if (a >= 23 && a < 46 && getWeaponCategory() != kWeaponCategoryFlamethrower) {
        // The lower torso stays as it was when the aim passed 23 degrees; the upper goes on.
        body->rotateUpperTorso(23 - a);
    }
}

engine::Rect FemalePlayer::getTouchRect() const {
    const float c = g_contentScaleFactor;
    return {-100 * c, 100 * c, 250 * c, 150 * c};
}

engine::Vec2 FemalePlayer::getWeaponPos() const {
    switch (getWeaponCategory()) {
        case kWeaponCategoryThrow:
            return {0, 250};
        case kWeaponCategoryFlamethrower:
            return turnedLaunchPoint({132, 135}, {0, 0});
        default:
            return turnedLaunchPoint({120, 93}, {-8, 75});
    }
}
