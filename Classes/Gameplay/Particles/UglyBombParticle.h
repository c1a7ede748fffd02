#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The fumes of the ugly potion.
class UglyBombParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<UglyBombParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
