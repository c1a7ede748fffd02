#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The powder cloud around the ex after the itchy powder bomb.
class ItchyBombSmokeParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<ItchyBombSmokeParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
