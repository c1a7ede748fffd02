/*
 * Stores the falling powder's numbers in a constant read by both create() and recipe().
 */
#include "Gameplay/Particles/ItchyBombParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// The source factor is kOne, so colour is added without being scaled by alpha. That is why the end
// colour drops to 0 in red, green and blue as well as alpha: with alpha alone at 0, the grain
// would still brighten the picture. The rate is 70 / 4.006, about 17.5 a second.
const ParticleRecipe kRecipe = {
    .total = 70,
    .life = 4.006f,
    .lifeVar = 2.038f,
    .angle = 160,
    .angleVar = 360,
    .speed = 100,
    .speedVar = 70,
    .gravity = {0, -255.2f},
    .radialAccel = -40,
    .radialAccelVar = -70,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {-30, 170},
    .posVar = {70, 100},
    .texture = "particle_itchypow.png",
    .startSize = 28,
    .startSizeVar = 25,
    .endSize = 28,
    .endSizeVar = 25,
    .startSpin = 0,
    .startSpinVar = 0,
    .endSpin = 0,
    .endSpinVar = 1942,
    .startColor = {0.22f, 0.22f, 0.24f, 1},
    .startColorVar = {0, 0, 0, 1},
    .endColor = {0, 0, 0, 0},
    .endColorVar = {0, 0, 0, 0},
    .blend = {engine::BlendFunc::kOne, engine::BlendFunc::kOneMinusSrcAlpha},
};

}  // namespace

engine::RefPtr<ItchyBombParticle> ItchyBombParticle::create() {
    return createFromRecipe<ItchyBombParticle>(kRecipe);
}

const ParticleRecipe& ItchyBombParticle::recipe() {
    return kRecipe;
}
