#pragma once

#include "engine/particles/ParticleSystem.h"

struct ParticleRecipe;

// The itching powder raining down from the itchy powder bomb.
class ItchyBombParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<ItchyBombParticle> create();
    // The numbers it is made of.
    static const ParticleRecipe& recipe();

    using engine::ParticleSystem::ParticleSystem;
};
