/*
 * Supplies the flamethrower's flame: one constant recipe, used by create() to build emitters and
 * returned by recipe().
 */
#include "Gameplay/Particles/FlamethrowerParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// The rate is 500 / 2 = 250 particles a second. As speed and speedVar are 0, the launch angle and
// its wide variance give no motion; gravity alone moves the flames, which shrink from about 150 to
// about 10 while fading out.
const ParticleRecipe kRecipe = {
    .total = 500,
    .life = 2,
    .lifeVar = 1,
    .angle = 244,
    .angleVar = 360,
    .speed = 0,
    .speedVar = 0,
    .gravity = {-10, 50},
    .radialAccel = 0,
    .radialAccelVar = 0,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {0, 0},
    .posVar = {20, 20},
    .texture = "particle_flame.png",
    .startSize = 150,
    .startSizeVar = 20,
    .endSize = 10,
    .endSizeVar = 10,
    .startSpin = 10,
    .startSpinVar = 0,
    .endSpin = 0,
    .endSpinVar = 0,
    .startColor = {1, 1, 1, 1},
    .startColorVar = {0, 0, 0, 0.75f},
    .endColor = {1, 1, 1, 0},
    .endColorVar = {0, 0, 0, 0},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha},
};

}  // namespace

engine::RefPtr<FlamethrowerParticle> FlamethrowerParticle::create() {
    return createFromRecipe<FlamethrowerParticle>(kRecipe);
}

const ParticleRecipe& FlamethrowerParticle::recipe() {
    return kRecipe;
}
