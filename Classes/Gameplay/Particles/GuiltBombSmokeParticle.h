#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The tear gas cloud.
class GuiltBombSmokeParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<GuiltBombSmokeParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
