/*
 * Gives FlamethrowerBody the male fit for each look and sends reset and torso aiming to turnBody;
 * the base keeps kFit by reference.
 */
#include "Gameplay/Thrower/MaleFlamethrower.h"

namespace {

const FlamethrowerFit kFit = {{{{69, 178}, {83, 174}, {74, 177}}},
                              {{{0.38f, 0.09f}, {0.45f, 0.12f}, {0.38f, 0.1f}}}};

}  // namespace

MaleFlamethrower::MaleFlamethrower() : FlamethrowerBody(kGenderMale, kFit) {}

void MaleFlamethrower::reset() {
    rotateTorso(0);
}

void MaleFlamethrower::rotateTorso(float degrees) {
    turnBody(degrees);
}
