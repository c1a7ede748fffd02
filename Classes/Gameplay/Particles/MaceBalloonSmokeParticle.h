#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The spray cloud of the burst mace balloon.
class MaceBalloonSmokeParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<MaceBalloonSmokeParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
