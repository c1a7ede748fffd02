/*
 * Sets out the burst balloon's spray as a constant recipe, the common source for create() and
 * recipe().
 */
#include "Gameplay/Particles/MaceBalloonSmokeParticle.h"

#include "Gameplay/Particles/ParticleRecipe.h"

namespace {

// The rate is 50 / 0.1 = 500 particles a second. Speed is 0, so angle and angleVar give no push;
// gravity and the small radial acceleration do the moving. Fields not named here, the spins among
// them, keep ParticleRecipe's defaults.
const ParticleRecipe kRecipe = {
    .total = 50,
    .life = 0.1f,
    .lifeVar = 3,
    .angle = 90,
    .angleVar = 206,
    .speed = 0,
    .speedVar = 0,
    .gravity = {-20, 60},
    .radialAccel = 6.065f,
    .radialAccelVar = 0,
    .tangentialAccel = 0,
    .tangentialAccelVar = 0,
    .sourcePosition = {0, 120},
    .posVar = {70, 120},
    .texture = "maceballoon_smoke.png",
    .startSize = 44,
    .startSizeVar = 10,
    .endSize = 91,
    .endSizeVar = 10,
    .startColor = {1, 1, 1, 1},
    .startColorVar = {0, 0, 0, 0.5f},
    .endColor = {1, 1, 1, 0},
    .endColorVar = {0, 0, 0, 0.19f},
    .blend = {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha},
};

}  // namespace

engine::RefPtr<MaceBalloonSmokeParticle> MaceBalloonSmokeParticle::create() {
    return createFromRecipe<MaceBalloonSmokeParticle>(kRecipe);
}

const ParticleRecipe& MaceBalloonSmokeParticle::recipe() {
    return kRecipe;
}
