/*
 * Gives the powder cloud its numbers through one constant, which feeds create() and is open to
 * reading through recipe().
 */
#include "Gameplay/Particles/ItchyBombSmokeParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// A life of 0 makes the emission rate infinite, so total, at 10, is what limits how thick the
// cloud gets. Nothing is launched, since speed and speedVar are 0; the puffs drift with gravity
// while growing from about 70 to about 170.
const ParticleRecipe kRecipe = {
    .total = 10,
    .life = 0,
    .lifeVar = 2,
    .angle = 0,
    .angleVar = 0,
    .speed = 0,
    .speedVar = 0,
    .gravity = {-30, 20},
    .radialAccel = 0,
    .radialAccelVar = 0,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {-30, 180},
    .posVar = {40, 60},
    .texture = "effect_powder.png",
    .startSize = 70,
    .startSizeVar = 30,
    .endSize = 170,
    .endSizeVar = 30,
    .startSpin = 0,
    .startSpinVar = 0,
    .endSpin = 0,
    .endSpinVar = 0,
    .startColor = {1, 1, 1, 1},
    .startColorVar = {0, 0, 0, 0.3f},
    .endColor = {1, 1, 1, 0},
    .endColorVar = {0, 0, 0, 0.3f},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha},
};

}  // namespace

engine::RefPtr<ItchyBombSmokeParticle> ItchyBombSmokeParticle::create() {
    return createFromRecipe<ItchyBombSmokeParticle>(kRecipe);
}

const ParticleRecipe& ItchyBombSmokeParticle::recipe() {
    return kRecipe;
}
