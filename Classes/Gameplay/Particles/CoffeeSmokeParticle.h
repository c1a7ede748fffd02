#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The steam of the spilt coffee cup.
class CoffeeSmokeParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<CoffeeSmokeParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
