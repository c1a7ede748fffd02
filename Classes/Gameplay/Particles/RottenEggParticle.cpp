/*
 * Holds a rising smoke cloud's numbers in one constant, from which create() builds the emitter and
 * which recipe() returns by reference.
 */
#include "Gameplay/Particles/RottenEggParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// Puffs grow from about 44 to about 155 while alpha falls from around 0.61 to 0, so they thin out
// as they spread.
const ParticleRecipe kRecipe = {
    .total = 13,
    .life = 1,
    .lifeVar = 2,
    .angle = 90,
    .angleVar = 20,
    .speed = 10,
    .speedVar = 10,
    .gravity = {0, 60},
    .radialAccel = 0,
    .radialAccelVar = 0,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {0, 160},
    .posVar = {30, 7},
    .texture = "smoke_rotten_egg.png",
    .startSize = 44,
    .startSizeVar = 60,
    .endSize = 155,
    .endSizeVar = 30,
    .startColor = {1, 1, 1, 0.61f},
    .startColorVar = {0, 0, 0, 0.5f},
    .endColor = {1, 1, 1, 0},
    .endColorVar = {0, 0, 0, 0},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha},
};

}  // namespace

engine::RefPtr<RottenEggParticle> RottenEggParticle::create() {
    return createFromRecipe<RottenEggParticle>(kRecipe);
}

const ParticleRecipe& RottenEggParticle::recipe() {
    return kRecipe;
}
