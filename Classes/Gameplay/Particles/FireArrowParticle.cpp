/*
 * Defines the burning flames as constant data shared by create() and recipe().
 */
#include "Gameplay/Particles/FireArrowParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// With life at 0 the emission rate is infinite, and how long a flame lasts rests on lifeVar alone.
// Any positive life changes that to a finite rate: 0.5 would give 30 / 0.5 = 60 a second. Size and
// opacity both grow from start to end.
const ParticleRecipe kRecipe = {
    .total = 30,
    .life = 0,
    .lifeVar = 1,
    .angle = 90,
    .angleVar = 15,
    .speed = 230,
    .speedVar = 101.8f,
    .gravity = {0, 100},
    .radialAccel = 90,
    .radialAccelVar = 180,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {-40, 0},
    .posVar = {50, 30},
    .texture = "particle_flame.png",
    .startSize = 66,
    .startSizeVar = 45,
    .endSize = 400,
    .endSizeVar = 0,
    .startColor = {1, 1, 1, 0.14f},
    .startColorVar = {0, 0, 0, 0.2f},
    .endColor = {1, 1, 1, 0.95f},
    .endColorVar = {0, 0, 0, 0.18f},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha},
};

}  // namespace

engine::RefPtr<FireArrowParticle> FireArrowParticle::create() {
    return createFromRecipe<FireArrowParticle>(kRecipe);
}

const ParticleRecipe& FireArrowParticle::recipe() {
    return kRecipe;
}
