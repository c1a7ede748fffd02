/*
 * Holds the tear gas cloud's numbers once, so that the emitters from create() and the values read
 * through recipe() agree.
 */
#include "Gameplay/Particles/GuiltBombSmokeParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// Just 5 particles, at 5 / 0.1 = 50 a second. The end colour keeps an alpha of 0.6 with no
// variance, so a puff disappears while still partly opaque instead of fading to nothing.
const ParticleRecipe kRecipe = {
    .total = 5,
    .life = 0.1f,
    .lifeVar = 2,
    .angle = 80,
    .angleVar = 20,
    .speed = 30,
    .speedVar = 10,
    .gravity = {0, 0},
    .radialAccel = 0,
    .radialAccelVar = 0,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {-30, 180},
    .posVar = {30, 50},
    .texture = "effect_smoke.png",
    .startSize = 70,
    .startSizeVar = 10,
    .endSize = 130,
    .endSizeVar = 20,
    .startSpin = 0,
    .startSpinVar = 0,
    .endSpin = 0,
    .endSpinVar = 0,
    .startColor = {1, 1, 1, 1},
    .startColorVar = {0, 0, 0, 0},
    .endColor = {1, 1, 1, 0.6f},
    .endColorVar = {0, 0, 0, 0},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha},
};

}  // namespace

engine::RefPtr<GuiltBombSmokeParticle> GuiltBombSmokeParticle::create() {
    return createFromRecipe<GuiltBombSmokeParticle>(kRecipe);
}

const ParticleRecipe& GuiltBombSmokeParticle::recipe() {
    return kRecipe;
}
