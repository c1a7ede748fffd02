#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The stink that hangs around the ex after the fart bomb.
class FartSmokeParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<FartSmokeParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
