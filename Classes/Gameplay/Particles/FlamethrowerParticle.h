#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The flame the thrower's flamethrower spits.
class FlamethrowerParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<FlamethrowerParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
