/*
 * Describes the lingering stink as constant data, from which create() makes emitters and which
 * recipe() shows to readers.
 */
#include "Gameplay/Particles/FartSmokeParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// Speed and its variance are both 0, so particles start at rest and only the weak gravity makes
// them drift. The rate is 10 / 0.1 = 100 a second, which reaches the full count of 10 after 0.1 s.
const ParticleRecipe kRecipe = {
    .total = 10,
    .life = 0.1f,
    .lifeVar = 2,
    .angle = 0,
    .angleVar = 0,
    .speed = 0,
    .speedVar = 0,
    .gravity = {-30, 10},
    .radialAccel = 0,
    .radialAccelVar = 0,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {0, 190},
    .posVar = {30, 50},
    .texture = "particle_fart.png",
    .startSize = 30,
    .startSizeVar = 10,
    .endSize = 150,
    .endSizeVar = 10,
    .startSpin = 5,
    .startSpinVar = 3,
    .endSpin = 0,
    .endSpinVar = 0,
    .startColor = {1, 1, 1, 0.7f},
    .startColorVar = {0, 0, 0, 0.3f},
    .endColor = {1, 1, 1, 0},
    .endColorVar = {0, 0, 0, 0.3f},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha},
};

}  // namespace

engine::RefPtr<FartSmokeParticle> FartSmokeParticle::create() {
    return createFromRecipe<FartSmokeParticle>(kRecipe);
}

const ParticleRecipe& FartSmokeParticle::recipe() {
    return kRecipe;
}
