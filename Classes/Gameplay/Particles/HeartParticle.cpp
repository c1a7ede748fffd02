/*
 * Makes the heart emitter from a constant recipe that recipe() also returns.
 */
#include "Gameplay/Particles/HeartParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// Hearts grow from size 0 to 30 and stay at full alpha, so they vanish without fading. The rate is
// 15 / 0.128, about 117 a second. The spin fields are left out and take whatever ParticleRecipe
// gives them by default.
const ParticleRecipe kRecipe = {
    .total = 15,
    .life = 0.128f,
    .lifeVar = 0.936f,
    .angle = 95,
    .angleVar = 100,
    .speed = 60,
    .speedVar = 30,
    .gravity = {20, 150},
    .radialAccel = 0,
    .radialAccelVar = 0,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {-40, 290},
    .posVar = {40, 10},
    .texture = "particle_heart.png",
    .startSize = 0,
    .startSizeVar = 0,
    .endSize = 30,
    .endSizeVar = 0,
    .startColor = {1, 1, 1, 1},
    .startColorVar = {0, 0, 0, 0},
    .endColor = {1, 1, 1, 1},
    .endColorVar = {0, 0, 0, 0},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOne},
};

}  // namespace

engine::RefPtr<HeartParticle> HeartParticle::create() {
    return createFromRecipe<HeartParticle>(kRecipe);
}

const ParticleRecipe& HeartParticle::recipe() {
    return kRecipe;
}
