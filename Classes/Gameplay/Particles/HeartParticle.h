#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The hearts that rise from the ex hit by the change of heart.
class HeartParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<HeartParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
