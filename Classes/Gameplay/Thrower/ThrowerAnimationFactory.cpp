// The thrower's poses for a weapon's family. Defined here, beside the poses, so the game's
// vocabulary in App/ needs nothing of the thrower's code.
#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Gameplay/Thrower/FemaleArrowAnimation.h"
#include "Gameplay/Thrower/FemaleFlamethrower.h"
#include "Gameplay/Thrower/FemaleThrowAnimation.h"
#include "Gameplay/Thrower/MaleArrowAnimation.h"
#include "Gameplay/Thrower/MaleFlamethrower.h"
#include "Gameplay/Thrower/MaleThrowAnimation.h"
#include "engine/base/Log.h"

std::unique_ptr<StopMotionAnimatable> Utilities::createAnimation(int gender, int weapon) {
    if (isWeaponInMask(weapon, kThrowAnimationMask)) {
        if (gender == kGenderMale) return std::make_unique<MaleThrowAnimation>();
        return std::make_unique<FemaleThrowAnimation>();
    }
    if (isWeaponInMask(weapon, kBowAnimationMask)) {
        if (gender == kGenderMale) return std::make_unique<MaleArrowAnimation>();
        return std::make_unique<FemaleArrowAnimation>();
    }
    if (isWeaponInMask(weapon, kFlamethrowerAnimationMask)) {
        if (gender == kGenderFemale) return std::make_unique<FemaleFlamethrower>();
        return std::make_unique<MaleFlamethrower>();
    }
    ENGINE_LOG_WARN("Debug: no thrower animation for weapon %d", weapon);
    return nullptr;
}
