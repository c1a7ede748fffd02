#pragma once

#include "engine/particles/ParticleSystem.h"

// The cloud that bursts out of the fart bomb.
class FartParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<FartParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
