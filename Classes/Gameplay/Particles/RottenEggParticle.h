#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The smell rising from the ex after the rotten egg.
class RottenEggParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<RottenEggParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
