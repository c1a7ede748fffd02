#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The flames on the ex after the fire arrow or the flamethrower.
class FireArrowParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<FireArrowParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
