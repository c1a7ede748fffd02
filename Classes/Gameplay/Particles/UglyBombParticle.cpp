/*
 * Holds a wide, drifting smoke cloud's numbers in one constant, from which create() builds the
 * emitter and which recipe() returns by reference.
 */
#include "Gameplay/Particles/UglyBombParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// posVar reaches either side of sourcePosition, so puffs start between x -130 and 70 and between y
// 20 and 280.
const ParticleRecipe kRecipe = {
    .total = 20,
    .life = 0,
    .lifeVar = 4,
    .angle = 45,
    .angleVar = 10,
    .speed = 20,
    .speedVar = 30,
    .gravity = {10, 20},
    .radialAccel = 0,
    .radialAccelVar = 0,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {-30, 150},
    .posVar = {100, 130},
    .texture = "effect_smoke.png",
    .startSize = 102,
    .startSizeVar = 28,
    .endSize = 155,
    .endSizeVar = 0,
    .startSpin = -50,
    .startSpinVar = 0,
    .endSpin = 0,
    .endSpinVar = 0,
    .startColor = {1, 1, 1, 1},
    .startColorVar = {0, 0, 0, 1},
    .endColor = {1, 1, 1, 0},
    .endColorVar = {0, 0, 0, 0.19f},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha},
};

}  // namespace

engine::RefPtr<UglyBombParticle> UglyBombParticle::create() {
    return createFromRecipe<UglyBombParticle>(kRecipe);
}

const ParticleRecipe& UglyBombParticle::recipe() {
    return kRecipe;
}
