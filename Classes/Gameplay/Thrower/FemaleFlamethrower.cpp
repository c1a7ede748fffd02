/*
 * Gives the shared flamethrower body its female fit table and passes lower torso turns to
 * turnBody, with reset turning it back to 0.
 */
#include "Gameplay/Thrower/FemaleFlamethrower.h"

namespace {

const FlamethrowerFit kFit = {{{{69, 183}, {62, 198}, {61, 188}}},
                              {{{0.37f, 0.25f}, {0.33f, 0.3f}, {0.29f, 0.24f}}}};

}  // namespace

FemaleFlamethrower::FemaleFlamethrower() : FlamethrowerBody(kGenderFemale, kFit) {}

void FemaleFlamethrower::reset() {
    rotateLowerTorso(0);
}

void FemaleFlamethrower::rotateLowerTorso(float degrees) {
    turnBody(degrees);
}
