/*
 * Keeps the steam's numbers in one constant that create() builds the emitter from and recipe()
 * hands out for reading.
 */
#include "Gameplay/Particles/CoffeeSmokeParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// The emission rate comes from total and life alone: 40 / 0.342 is about 117 particles a second.
// lifeVar, almost ten times life, has no part in it, so changing life also changes how densely the
// steam comes out.
const ParticleRecipe kRecipe = {
    .total = 40,
    .life = 0.342f,
    .lifeVar = 3.379f,
    .angle = 90,
    .angleVar = 50,
    .speed = 300,
    .speedVar = 10,
    .gravity = {0, 550},
    .radialAccel = -600,
    .radialAccelVar = 100,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {-30, 60},
    .posVar = {50, 100},
    .texture = "white_particle.png",
    .startSize = 192,
    .startSizeVar = 30,
    .endSize = 60,
    .endSizeVar = 40,
    .startSpin = 0,
    .startSpinVar = 0,
    .endSpin = 0,
    .endSpinVar = 0,
    .startColor = {1, 1, 1, 0.2f},
    .startColorVar = {0, 0, 0, 0.3f},
    .endColor = {0.8f, 0.8f, 0.8f, 0},
    .endColorVar = {0, 0, 0, 0.16f},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha},
};

}  // namespace

// Each call builds a separate emitter from the same shared numbers.
engine::RefPtr<CoffeeSmokeParticle> CoffeeSmokeParticle::create() {
    return createFromRecipe<CoffeeSmokeParticle>(kRecipe);
}

const ParticleRecipe& CoffeeSmokeParticle::recipe() {
    return kRecipe;
}
