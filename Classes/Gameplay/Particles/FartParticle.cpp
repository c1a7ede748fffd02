/*
 * Builds the fart cloud's emitter from one constant set of numbers, which recipe() also exposes.
 */
#include "Gameplay/Particles/FartParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// The rate is 20 / 1.6 = 12.5 particles a second. The blend adds to what is behind it, and it
// survives only because applyParticleRecipe switches additive off before it sets the blend.
const ParticleRecipe kRecipe = {
    .total = 20,
    .life = 1.6f,
    .lifeVar = 0,
    .angle = 30,
    .angleVar = 0,
    .speed = 400,
    .speedVar = 0,
    .gravity = {400, 800},
    .radialAccel = -1000,
    .radialAccelVar = 0,
    .tangentialAccel = 1000,
    .tangentialAccelVar = 0,
    .sourcePosition = {78, 170},
    .posVar = {0, 0},
    .texture = "particle_fart.png",
    .startSize = 30,
    .startSizeVar = 10,
    .endSize = 150,
    .endSizeVar = 0,
    .startColor = {1, 1, 1, 1},
    .startColorVar = {0, 0, 0, 0.2f},
    .endColor = {1, 1, 1, 0.5f},
    .endColorVar = {0, 0, 0, 0.3f},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOne},
};

}  // namespace

engine::RefPtr<FartParticle> FartParticle::create() {
    return createFromRecipe<FartParticle>(kRecipe);
}

// Refers to the constant itself, so the reference stays valid for the whole run.
const ParticleRecipe& FartParticle::recipe() {
    return kRecipe;
}
