#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The cloud that bursts out of the fart bomb.
class FartParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<FartParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
