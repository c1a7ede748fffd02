#pragma once

#include "engine/particles/ParticleSystem.h"

// The stink that hangs around the ex after the fart bomb.
class FartSmokeParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<FartSmokeParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
