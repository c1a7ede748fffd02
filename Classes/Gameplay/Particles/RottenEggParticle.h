#pragma once

#include "engine/particles/ParticleSystem.h"

// The smell rising from the ex after the rotten egg.
class RottenEggParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<RottenEggParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
